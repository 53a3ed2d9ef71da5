#pragma once
// Sharing to the Yarrow messenger through its SDK on the Android side, and
// the share windows of the running screen. The SDK answers through the
// exports shareBackYRSDK and errorBackYRSDK.
//
//   IYRSDKInvoke::SetScene(root);                       // on every scene entry
//   IYRSDKInvoke::ShowSharePictureWin("text", "shot.png", false);
//   IYRSDKInvoke::SharePartyYRSDK_PictureWin("text");   // the window's send button
//
// Main thread only.

class IShareListener;

class IYRSDKInvoke {
 public:
  // The one share listener (not owned; null: none).
  static void SetScene(IShareListener* listener);
  static IShareListener* GetScene();

  static void SharePartyYRSDK(int kind, const char* text, const char* picturePath, bool tokenAnswer);
  static void SharePartyYRSDK_Text(const char* text, bool tokenAnswer);
  // Shares the picture file below the writable directory.
  static void SharePartyYRSDK_LocalPicture(const char* text, const char* fileName, bool tokenAnswer);
  // Open the screen's windows; the flag (and the icon) are remembered for
  // the windows' send buttons.
  static void ShowShareTextWin(const char* text, bool tokenAnswer);
  static void ShowSharePictureWin(const char* text, const char* iconName, bool tokenAnswer);
  static void SharePartyYRSDK_TextWin(const char* text);
  static void SharePartyYRSDK_PictureWin(const char* text);

  static void GetTokenShowYRLogin();
  static void CommendFriendsYRSDK(bool flag);
  static void DownLoadYR();
};
