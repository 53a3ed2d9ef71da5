// Any bytes as one of the table's asset files: the first byte picks the
// phrase list ("TalkList.xml"), the card faces ("CardConfig.xml") or the
// tile faces and groups ("MahjongConfig.xml"); the rest is the file, read
// by the table's own loader and then looked up as the table does.
#include "fuzz/FuzzFolder.h"
#include "fuzz/QuietLog.h"
#include "table/cards/uiCard.h"
#include "table/frame/Talk.h"
#include "table/tiles/MahUI.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

const FuzzFolder& Folder() {
  static const FuzzFolder folder("fuzz_table_files", false);
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int quiet = QuietLog();
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0:
      for (const Talk& phrase : Talk::ParseList(text)) (void)phrase;
      break;
    case 1: {
      Folder().write("CardConfig.xml", text);
      uiCard::ResetCardProp();
      uiCard::LoadCardProp();
      for (int group = 0; group < 256; ++group) {
        uiCardProperty property;
        FLOAT width = 0, height = 0;
        uiCard::GetCardProperty(static_cast<BYTE>(group), property);
        uiCard::GetCardSize(static_cast<BYTE>(group), width, height);
      }
      break;
    }
    default:
      Folder().write("MahjongConfig.xml", text);
      MahUI::ResetMahjongConfig();
      MahUI::LoadMahjongConfig();
      for (int group = 0; group < 8; ++group) {
        for (int gather = 0; gather < 16; ++gather) {
          (void)MahUI::MahUIWidth(static_cast<BYTE>(group), static_cast<BYTE>(gather));
          (void)MahUI::MahUIPopOffset(static_cast<BYTE>(group), static_cast<BYTE>(gather));
        }
      }
      (void)MahUI::GetMahVal("MV_BACK");
      break;
  }
  return 0;
}
