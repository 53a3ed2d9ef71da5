#pragma once
// What an edit box tells about its editing: it began, the text changed, the
// return key was pressed, it ended. Each does nothing by default. The box
// does not own its delegate (a box may be its own).
//
//   class LoginPanel : public engine::EditBoxDelegate {
//     void editBoxReturn(engine::EditBox* box) override { submit(box->getText()); }
//   };
//   box->setDelegate(&panel);

#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox* box);
  virtual void editBoxEditingDidEnd(EditBox* box);
  virtual void editBoxTextChanged(EditBox* box, const std::string& text);
  virtual void editBoxReturn(EditBox* box);
};

}  // namespace engine
