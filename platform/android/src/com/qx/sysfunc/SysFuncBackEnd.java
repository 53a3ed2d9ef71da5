package com.qx.sysfunc;

/**
 * What the bridge's static methods do. This base answers as a platform with
 * no service at all (0, false, empty texts, empty arrays, nothing done);
 * {@link DesktopBackEnd} is the desktop's behaviour.
 */
public class SysFuncBackEnd {
  public void saveIntData(String key, int value) {}
  public int loadIntData(String key) { return 0; }
  public void saveStringData(String key, byte[] value) {}
  public String loadStringData(String key) { return ""; }
  public void removeData(String key) {}
  public void saveStorageData(String name, byte[] text) {}
  public String loadStorageData(String name) { return ""; }

  public String getInfo(int code) { return ""; }
  public String getDeviceName() { return ""; }
  public int[] getCurNet() { return new int[0]; }
  public int[] getCurBattery() { return new int[0]; }
  public int[] getCurCalendar() { return new int[0]; }
  public void quake(int milliseconds) {}
  public void addLoadingView(int x, int y, int style) {}
  public void removeLoadingView() {}
  public void setSound(String a, String b, int n) {}
  public void installApk(String path) {}
  public void deleteApk(String path) {}

  public void messageBox(String title, String text, String buttons, int notifyId) {}
  public void operateTimer(boolean start, int periodMs) {}
  public void sendSms(String a, String b) {}
  public String getPhoneNumber() { return ""; }
  public void getGeography(int index) {}
  public void webInvoke(String a, String b, int[] values, int op) {}

  /** Connects to host:port (port 0-65535); true when connected. */
  public boolean connect(int port, String host) { return false; }
  public void close() {}
  public byte[] recv(int capacity) { return new byte[0]; }
  /** All bytes written, or -1. */
  public int send(byte[] data, int length) { return -1; }

  public boolean isTV() { return false; }
  public void enterTV() {}

  public void addPayInfo(String a, String b, String c) {}
  public void payProduct(int kind, String a, String b, String c, float price, int n) {}
  public void showToast(String text, int duration) {}
  public String getWoAppId() { return ""; }
  public String getWoCpId() { return ""; }
  public void shareParty(int kind, String a, String b, boolean flag) {}
  /** A call of a login or sharing kit that is not present on this platform. */
  public void sdkCall(String method, Object... args) {}
  public void analytics(String method, Object... args) {}
}
