/*
 * Empty default bodies for the editing callbacks, so that a delegate overrides just those it
 * needs.
 */
#include "platform/engine/render/EditBoxDelegate.h"

namespace engine {

void EditBoxDelegate::editBoxEditingDidBegin(EditBox*) {}
void EditBoxDelegate::editBoxEditingDidEnd(EditBox*) {}
void EditBoxDelegate::editBoxTextChanged(EditBox*, const std::string&) {}
void EditBoxDelegate::editBoxReturn(EditBox*) {}

}  // namespace engine
