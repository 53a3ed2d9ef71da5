#pragma once
// The maker's analytics channel as the application frame calls it.
// Analytics installs its object at start-up; until then nothing is sent.
//
//   ITKSwitch::Get().onCustomTimesEveQX("80002", "购买充值成功", values);

#include <map>
#include <string>

class ITKSwitch {
 public:
  using TextMap = std::map<std::string, std::string>;

  virtual ~ITKSwitch() = default;

  // A map event (the account's own members are added by the channel); an
  // empty map sends nothing.
  virtual void onCustomTimesEveQX(const std::string& eventId, const std::string& name,
                                  const TextMap& values) = 0;
  // A purchase event.
  virtual void onPayShoppingQX(const std::string& channel, const std::string& price,
                               const std::string& propId, const std::string& name) = 0;

  // Installs the channel (not owned; null uninstalls).
  static void Install(ITKSwitch* channel);
  // The installed channel, or the quiet one.
  static ITKSwitch& Get();
};
