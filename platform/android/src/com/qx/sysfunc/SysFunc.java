package com.qx.sysfunc;

/**
 * The bridge class between the native library and the platform. The library
 * calls its static methods through JNI (names and signatures are the
 * contract) and the platform calls the library back through its native
 * methods. Each static method hands over to the installed back end, which
 * holds the behaviour; with none installed the methods answer neutral.
 *
 * <pre>
 *   System.loadLibrary("mahjong");
 *   SysFunc.setBackEnd(new DesktopBackEnd(dataFolder, new MainQueue(MainQueue.REAL_TIME)));
 *   new SysFunc().Register();
 * </pre>
 */
public class SysFunc {
  private static volatile SysFuncBackEnd backEnd = new SysFuncBackEnd();

  /** Installs the back end every static method hands over to. */
  public static void setBackEnd(SysFuncBackEnd value) {
    backEnd = value == null ? new SysFuncBackEnd() : value;
  }

  public static SysFuncBackEnd backEnd() {
    return backEnd;
  }

  // Settings store and storage.
  public static void SaveIntData(String key, int value) { backEnd.saveIntData(key, value); }
  public static int LoadIntData(String key) { return backEnd.loadIntData(key); }
  public static void SaveStringData(String key, byte[] value) { backEnd.saveStringData(key, value); }
  public static String LoadStringData(String key) { return backEnd.loadStringData(key); }
  public static void RemoveData(String key) { backEnd.removeData(key); }
  public static void SaveSDData(String name, byte[] text) { backEnd.saveStorageData(name, text); }
  public static String LoadSDData(String name) { return backEnd.loadStorageData(name); }

  // Device.
  public static String GetInfoFormJava(int code) { return backEnd.getInfo(code); }
  public static String GetDeviceName() { return backEnd.getDeviceName(); }
  public static int[] GetCurNet() { return backEnd.getCurNet(); }
  public static int[] GetCurBattery() { return backEnd.getCurBattery(); }
  public static int[] GetCurCalendar() { return backEnd.getCurCalendar(); }
  public static void QuakeTimes(int milliseconds) { backEnd.quake(milliseconds); }
  public static void AddLoadingView(int x, int y, int style) { backEnd.addLoadingView(x, y, style); }
  public static void RemoveLoadingView() { backEnd.removeLoadingView(); }
  public static void SetSound(String a, String b, int n) { backEnd.setSound(a, b, n); }
  public static void InstallLocalAPK(String path) { backEnd.installApk(path); }
  public static void DeleteUpdateAPK(String path) { backEnd.deleteApk(path); }

  // Flows answered later through the natives.
  public static void SysMessageBox(String title, String text, String buttons, int notifyId) {
    backEnd.messageBox(title, text, buttons, notifyId);
  }
  public static void operateTimer(boolean start, int periodMs) { backEnd.operateTimer(start, periodMs); }
  public static void SendSMS(String a, String b) { backEnd.sendSms(a, b); }
  public static String GetPhoneNumber() { return backEnd.getPhoneNumber(); }
  public static void GetGeography(int index) { backEnd.getGeography(index); }
  public static void WebInvoke_toJava(String a, String b, int i1, int i2, int i3, int i4, int i5,
      int i6, int op) {
    backEnd.webInvoke(a, b, new int[] {i1, i2, i3, i4, i5, i6}, op);
  }

  // Socket.
  public static boolean Connect(short port, String host) { return backEnd.connect(port & 0xFFFF, host); }
  public static void Close() { backEnd.close(); }
  public static byte[] Recv(int capacity) { return backEnd.recv(capacity); }
  public static int Send(byte[] data, int length) { return backEnd.send(data, length); }

  // TV.
  public static boolean isTV() { return backEnd.isTV(); }
  public static void EnterTV() { backEnd.enterTV(); }

  // Payment, logins and sharing of other firms' kits.
  public static void AddALIPayInfo(String a, String b, String c) { backEnd.addPayInfo(a, b, c); }
  public static void PayProduct(int kind, String a, String b, String c, float price, int n) {
    backEnd.payProduct(kind, a, b, c, price, n);
  }
  public static void ShowToast(String text, int duration) { backEnd.showToast(text, duration); }
  public static String GetWoAppId() { return backEnd.getWoAppId(); }
  public static String GetWoCpId() { return backEnd.getWoCpId(); }
  public static void do360SdkLogin() { backEnd.sdkCall("do360SdkLogin"); }
  public static void doOPPOSdkLogin() { backEnd.sdkCall("doOPPOSdkLogin"); }
  public static void getTokenShowYRLogin() { backEnd.sdkCall("getTokenShowYRLogin"); }
  public static void sharePartyYRSDK(int kind, String a, String b, boolean flag) {
    backEnd.shareParty(kind, a, b, flag);
  }
  public static void commendFriendsYRSDK(boolean flag) { backEnd.sdkCall("commendFriendsYRSDK", flag); }
  public static void downLoadYR() { backEnd.sdkCall("downLoadYR"); }
  public static void sharePartyUmengSDK() { backEnd.sdkCall("sharePartyUmengSDK"); }

  // Analytics back ends.
  public static void onInitTalkingData(String appId, String channel) {
    backEnd.analytics("onInitTalkingData", appId, channel);
  }
  public static void onEventTalkingData(String eventId, String pairs) {
    backEnd.analytics("onEventTalkingData", eventId, pairs);
  }
  public static void onPlayerAccountTalkingData(String account) {
    backEnd.analytics("onPlayerAccountTalkingData", account);
  }
  public static void onInitQXData(int firstGame, String a, String b, String c, String d, String e,
      String f) {
    backEnd.analytics("onInitQXData", firstGame, a, b, c, d, e, f);
  }
  public static void onPlayerAccountQXData(int i1, int i2, String a, String b, String c, String d,
      String e, String f, String g, String h, String i, String j) {
    backEnd.analytics("onPlayerAccountQXData", i1, i2, a, b, c, d, e, f, g, h, i, j);
  }
  public static void onLoginOutQXData() { backEnd.analytics("onLoginOutQXData"); }
  public static void onEventSingleQXData(String eventId) { backEnd.analytics("onEventSingleQXData", eventId); }
  public static void onEventDoubleQXData(String eventId, String name) {
    backEnd.analytics("onEventDoubleQXData", eventId, name);
  }
  public static void onEventMapQXData(String eventId, String name, String pairs) {
    backEnd.analytics("onEventMapQXData", eventId, name, pairs);
  }

  // The library's exports.
  public native void Register();
  public static native void ButtonClickReturn(int notifyId, int button);
  public static native void sendHeartBeat();
  public static native void onUpdateGeography(double latitude, double longitude, int index);
  public static native void onSmsReceive(String a, String b);
  public static native void haveBytes(int kind);
  public static native void onPayResult(int ok);
  public static native int nativeInitPaySDK(int operatorCode);
  public static native void do360SdkLoginGame(String a, String b);
  public static native void doOpenSDKLoginGame(String a, String b);
  public static native int nativeInitYRSDK();
  public static native void shareBackYRSDK(int ok, int tokenAnswer);
  public static native void errorBackYRSDK(int kind);
  public static native void initPushIds(String id1, String id2, String id3, double latitude,
      double longitude);
  public static native void BundleLoginData(int areaId, String userName, byte[] session);
  public static native void BundleRoomData(String name, int id, String address, int port,
      int maxPlayer, int tableCnt, int chairCnt, int tableStyle, int playType, int roomMode,
      String roomRule);
}
