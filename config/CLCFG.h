#pragma once
// The generic record of one layout node: the attributes every widget has,
// with the defaults Reset() sets, and the process-wide state of the layout
// reader (reference size, root scale, full-screen list and the caches of
// loaded screen roots, overlays and resource sets).
//
// The caches are keyed by file name followed directly by key ("Layout.xml"
// + "KW_MAIN"); insertion never replaces an entry, the first one stays.
// They own their nodes and are kept until the process ends. Main thread
// only.
//
//   CLCFG::ms_szRefSize = {960, 640};

#include "GUI/Source/GuiAlign.h"
#include "GUI/Source/GuiTypes.h"

#include <map>
#include <memory>
#include <set>
#include <string>

class CCfg;
class TiXmlElement;

class CLCFG {
 public:
  // The root-level values of one loaded screen.
  struct GolbalCfg {
    tagSize szRefSize;
    std::string strFullScreenGUI;
  };

  // Deletes a cached node (its children go back to the record pool).
  struct CfgDeleter {
    void operator()(CCfg* node) const;
  };
  using CfgMap = std::map<std::string, std::unique_ptr<CCfg, CfgDeleter>>;

  CLCFG() = default;
  virtual ~CLCFG() = default;

  // Every field to its default.
  void Reset() { *this = CLCFG(); }

  CCfg* m_lpRootCfg = nullptr;
  CCfg* m_lpParentCfg = nullptr;
  LONG m_nID = 0;
  std::string m_strType;
  std::string m_strKey;
  std::string m_strCaption;
  BOOL m_bRender = TRUE;
  BOOL m_bCapture = TRUE;
  BOOL m_bDragDrop = FALSE;
  BOOL m_bFilling = FALSE;
  FLOAT m_fScaleX = 1.0f;
  FLOAT m_fScaleY = 1.0f;
  BOOL m_bFlipX = FALSE;
  BOOL m_bFlipY = FALSE;
  FLOAT m_fSkewX = 0;
  FLOAT m_fSkewY = 0;
  FLOAT m_fRotation = 0;
  HOR_ALIGN m_eHorAlign = HOR_ALIGN::LEFT_LEFT;
  VER_ALIGN m_eVerAlign = VER_ALIGN::TOP_TOP;
  tagPoint m_ptOffset;
  BOOL m_bFixSize = TRUE;
  tagSize m_szSize;
  SIZE_ALIGN m_eStartSizeAlign = SIZE_ALIGN::LEFT_TOP;
  SIZE_ALIGN m_eEndSizeAlign = SIZE_ALIGN::RIGHT_BOTTOM;
  tagPoint m_ptStartOffset;
  tagPoint m_ptEndOffset;
  std::string m_strRes;
  std::string m_strRef;
  BOOL m_bPlayAni = FALSE;
  BOOL m_bAutoRelease = FALSE;
  LONG m_nTV = 0;
  UINT m_nInAnimationID = 0;
  UINT m_nOutAnimationID = 0;
  // The element being read; set only while a load or overlay read runs.
  const TiXmlElement* m_lpElement = nullptr;

  // The reference size of the screen being loaded or built.
  static tagSize ms_szRefSize;
  // The root scale of the last screen built.
  static FLOAT ms_fRootScaleX;
  static FLOAT ms_fRootScaleY;
  // The "FullScreenGUI" text of the screen root being loaded or built.
  static std::string ms_strFullScreenGUI;
  // file + key -> loaded screen root.
  static CfgMap& ms_RootCfgMap;
  // file + key -> overlay node (a plain CCfg holding one overlay).
  static CfgMap& ms_UpdateCfgMap;
  // file + key -> the screen's root-level values.
  static std::map<std::string, GolbalCfg>& ms_GolbalCfgMap;
  // key -> resource names of the screen, for preloading.
  static std::map<std::string, std::set<std::string>>& ms_GlobalResMap;
};
