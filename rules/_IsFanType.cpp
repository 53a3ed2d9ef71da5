/*
 * Binds an evaluator to a fan engine and forwards its reads there, answering null or 0 while
 * unbound; the base test never applies.
 */
#include "rules/_IsFanType.h"

#include "rules/CMahFan.h"

_IsFanType::~_IsFanType() { mf = nullptr; }

void _IsFanType::init(CMahFan* engine) { mf = engine; }

CMahFan* _IsFanType::getmf() const { return mf; }

CMahData* _IsFanType::getmd() const { return mf ? mf->getmd() : nullptr; }

CMahRule* _IsFanType::getmr() const { return mf ? mf->getmr() : nullptr; }

short _IsFanType::getseat() const { return mf ? mf->getseat() : 0; }

short _IsFanType::operator()(short, bool) { return 0; }
