#pragma once
// A fan evaluator: answers whether one fan applies to the decomposition
// under test of the fan engine it is bound to, and how many times. It holds
// nothing but that engine (not owned); everything it reads lives in the
// engine, its table data and its rule object.
//
// Concrete evaluators are one class per fan id, declared from the id lists
// (rules/FanTypes.h, rules/VKFanTypes.h) with MAH_FAN_TYPE_CLASS, each with
// its operator() in a source of its own under rules/fans/. Adding a fan is
// one entry in a list and that source; the pool then hands it out. Engines
// take them from the evaluator pool (rules/CMFTRecycMng.h); a composite fan
// builds the evaluators it needs as local objects on its own engine:
//
//   // rules/FanTypes.h:  X(60, _IsFanTypeGangBao)
//   // rules/fans/_IsFanTypeGangBao.cpp:
//   short _IsFanTypeGangBao::operator()(short seat, bool) {
//     _IsFanTypeGangShangKaiHua kong_draw;
//     kong_draw.init(getmf());
//     _IsFanTypeBaoTou baotou;
//     baotou.init(getmf());
//     return kong_draw(seat, true) > 0 && baotou(seat, true) > 0 ? 1 : 0;
//   }

#include "rules/CMahBaseFunc.h"

class CMahData;
class CMahFan;
class CMahRule;

class _IsFanType : public CMahBaseFunc {
 public:
  _IsFanType() = default;
  _IsFanType(const _IsFanType&) = delete;
  _IsFanType& operator=(const _IsFanType&) = delete;

  virtual ~_IsFanType();
  // Binds the evaluator to an engine (null unbinds it).
  virtual void init(CMahFan* mf);
  virtual CMahFan* getmf() const;
  // The engine's table data and rule object; null without an engine.
  virtual CMahData* getmd() const;
  virtual CMahRule* getmr() const;
  // The engine's seat under test; 0 without an engine.
  virtual short getseat() const;
  virtual int getid() const = 0;
  // The fan's count on the decomposition under test: above 0 when the fan
  // applies. trial is true while the engine counts fans and false for a
  // single test; only an evaluator that rewrites the engine's melds reads
  // it. Must be bound to an engine.
  virtual short operator()(short seat, bool trial);

 private:
  CMahFan* mf = nullptr;
};

// The shape of every concrete evaluator: a fixed id and its test.
#define MAH_FAN_TYPE_CLASS(fan_id, name)               \
  class name : public _IsFanType {                     \
   public:                                             \
    ~name() override = default;                        \
    int getid() const override { return fan_id; }      \
    short operator()(short seat, bool trial) override; \
  };
