#pragma once
// The analytics recorder as the application frame calls it. Analytics (a
// folder above this one) installs its object at start-up; until then every
// record goes nowhere and GetInterface_Type answers the empty text.
//
//   IDataCollect::Get().pushTimePoint1("显道");   // never null

#include <string>

class IDataCollect {
 public:
  virtual ~IDataCollect() = default;

  virtual void onAppStart(const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d, const std::string& e) = 0;
  virtual void onAppResume() = 0;
  virtual void onAppClose() = 0;
  virtual void onUpdate() = 0;
  virtual void pushSceneFlow(const std::string& text) = 0;
  virtual void pushSituation(const std::string& text) = 0;
  // Named time points of a funnel.
  virtual void pushTimePoint1(const std::string& name) = 0;
  virtual void pushTimePoint2(const std::string& name) = 0;
  // Counts one occurrence of the event, with its label when given.
  virtual void pushTimes(const std::string& event, const std::string& label, bool flag,
                         const std::string& extra) = 0;
  virtual void pushTimes_music(const std::string& name, int value, bool flag) = 0;
  virtual void pushFirstAct(const std::string& mode, const std::string& action) = 0;
  virtual void TalKingDataNewPlayer(int page, int step) = 0;
  virtual void AddGameTimes() = 0;
  // The name of the payment interface last set; empty when none.
  virtual void SetInterface_Type(const std::string& name) = 0;
  virtual std::string GetInterface_Type() = 0;

  // Installs the recorder (not owned; null uninstalls).
  static void Install(IDataCollect* recorder);
  // The installed recorder, or the quiet one.
  static IDataCollect& Get();
};
