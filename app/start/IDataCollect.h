#pragma once
// The analytics recorder as the application frame calls it. Analytics (a
// folder above this one) installs its object at start-up; until then every
// record goes nowhere, no collector exists and GetInterface_Type answers
// the empty text. Every record is fire-and-forget and does nothing by
// default, so a recorder overrides only what it keeps.
//
//   IDataCollect::Get().pushTimePoint1("显道");   // never null

#include <string>

class IDataCollect {
 public:
  virtual ~IDataCollect() = default;

  // The collector made from the two analytics ids on first use (unless
  // onlyGet); answers whether a collector exists.
  virtual bool sharedData(const std::string& /*a*/, bool /*onlyGet*/, const std::string& /*b*/) {
    return false;
  }
  virtual void onAppStart(const std::string& /*a*/, const std::string& /*b*/,
                          const std::string& /*c*/, const std::string& /*d*/,
                          const std::string& /*e*/) {}
  virtual void onAppResume() {}
  virtual void onAppClose() {}
  virtual void onUpdate() {}
  virtual void pushSceneFlow(const std::string& /*text*/) {}
  virtual void pushSituation(const std::string& /*text*/) {}
  // Named time points of a funnel.
  virtual void pushTimePoint1(const std::string& /*name*/) {}
  virtual void pushTimePoint2(const std::string& /*name*/) {}
  // Counts one occurrence of the event, with its label when given.
  virtual void pushTimes(const std::string& /*event*/, const std::string& /*label*/, bool /*flag*/,
                         const std::string& /*extra*/) {}
  virtual void pushTimes_music(const std::string& /*name*/, int /*value*/, bool /*flag*/) {}
  virtual void pushFirstAct(const std::string& /*mode*/, const std::string& /*action*/) {}
  virtual void TalKingDataNewPlayer(const std::string& /*page*/, const std::string& /*step*/) {}
  virtual void AddGameTimes() {}
  // The name of the payment interface last set; empty when none.
  virtual void SetInterface_Type(const std::string& /*name*/) {}
  virtual std::string GetInterface_Type() { return {}; }

  // Installs the recorder (not owned; null uninstalls).
  static void Install(IDataCollect* recorder);
  // The installed recorder, or the quiet one.
  static IDataCollect& Get();
};
