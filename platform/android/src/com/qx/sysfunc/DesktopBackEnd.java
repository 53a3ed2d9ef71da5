package com.qx.sysfunc;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.time.LocalDateTime;

/**
 * The platform as the desktop gives it: settings and storage in the data
 * folder, a fixed device, the calendar of the clock, the heart-beat timer
 * and the socket on the main-thread queue. Kits that are absent here
 * (payment, other firms' logins and sharing, SMS, web view) are recorded
 * and do nothing; payment and sharing answer as a missing kit. Analytics
 * calls are recorded and noted in analytics.log of the data folder, the
 * services' stand-in; nothing is sent.
 * Message boxes go to the installed handler; without one they are recorded
 * and never answered.
 */
public class DesktopBackEnd extends SysFuncBackEnd {
  /** Shows a message box; the answer comes later through answerMessageBox. */
  public interface MessageBoxHandler {
    void show(String title, String text, String[] buttons, int notifyId);
  }

  private final MainQueue queue;
  private final SettingsStore settings;
  private final FileStorage storage;
  private final DeviceProfile device;
  private final SocketBridge socket;
  private final Path analyticsLog;
  private boolean analyticsLogFailed;
  private MessageBoxHandler messageBoxes;
  private double[] position;
  private long timerGeneration;

  public DesktopBackEnd(Path dataFolder, MainQueue queue) {
    this.queue = queue;
    settings = SettingsStore.inFolder(dataFolder);
    storage = new FileStorage(dataFolder.resolve("storage"));
    device = new DeviceProfile(dataFolder);
    socket = new SocketBridge(queue, SysFunc::haveBytes);
    analyticsLog = dataFolder.resolve("analytics.log");
  }

  public MainQueue queue() { return queue; }

  public DeviceProfile device() { return device; }

  public synchronized void setMessageBoxHandler(MessageBoxHandler handler) { messageBoxes = handler; }

  /** Where GetGeography answers from; null (the default) answers nothing. */
  public synchronized void setPosition(double latitude, double longitude) {
    position = new double[] {latitude, longitude};
  }

  /** Hands the pressed button of a box to the library, on the main thread. */
  public void answerMessageBox(int notifyId, int button) {
    queue.post(() -> SysFunc.ButtonClickReturn(notifyId, button));
  }

  /**
   * Notes a call that has no effect on the desktop. Only the method's name
   * is printed: the arguments may hold personal data.
   */
  protected void record(String method, Object... args) {
    System.err.println("SysFunc: " + method + " (recorded)");
  }

  private static String text(byte[] bytes) {
    return bytes == null ? "" : new String(bytes, StandardCharsets.UTF_8);
  }

  @Override public void saveIntData(String key, int value) {
    if (key != null) settings.put(key, Integer.toString(value));
  }

  @Override public int loadIntData(String key) { return key == null ? 0 : settings.getInt(key); }

  @Override public void saveStringData(String key, byte[] value) {
    if (key != null) settings.put(key, text(value));
  }

  @Override public String loadStringData(String key) {
    final String value = key == null ? null : settings.get(key);
    return value == null ? "" : value;
  }

  @Override public void removeData(String key) {
    if (key != null) settings.remove(key);
  }

  @Override public void saveStorageData(String name, byte[] text) { storage.save(name, text == null ? new byte[0] : text); }

  @Override public String loadStorageData(String name) { return storage.load(name); }

  @Override public String getInfo(int code) { return device.info(code); }

  @Override public String getDeviceName() { return device.deviceName(); }

  @Override public int[] getCurNet() { return device.net(); }

  @Override public int[] getCurBattery() { return device.battery(); }

  @Override public int[] getCurCalendar() {
    final LocalDateTime now = LocalDateTime.now();
    return new int[] {now.getYear(), now.getMonthValue(), now.getDayOfMonth(), now.getHour(),
        now.getMinute(), now.getSecond()};
  }

  @Override public void quake(int milliseconds) { record("QuakeTimes", milliseconds); }

  @Override public void addLoadingView(int x, int y, int style) { record("AddLoadingView", x, y, style); }

  @Override public void removeLoadingView() { record("RemoveLoadingView"); }

  @Override public void setSound(String a, String b, int n) { record("SetSound", a, b, n); }

  @Override public void installApk(String path) { record("InstallLocalAPK", path); }

  @Override public void deleteApk(String path) { record("DeleteUpdateAPK", path); }

  @Override public void messageBox(String title, String text, String buttons, int notifyId) {
    final MessageBoxHandler handler;
    synchronized (this) {
      handler = messageBoxes;
    }
    record("SysMessageBox", title, text, buttons, notifyId);
    if (handler != null) {
      handler.show(title, text, (buttons == null ? "" : buttons).split("\\|"), notifyId);
    }
  }

  /**
   * Starts a repeating timer of the period that calls sendHeartBeat on the
   * main thread, replacing any running one; a stop drops its pending ticks.
   */
  @Override public synchronized void operateTimer(boolean start, int periodMs) {
    final long generation = ++timerGeneration;
    if (start && periodMs > 0) scheduleTick(generation, queue.clock().getAsLong() + periodMs, periodMs);
  }

  private void scheduleTick(long generation, long due, int periodMs) {
    queue.postAt(due, () -> {
      synchronized (this) {
        if (generation != timerGeneration) return;
        scheduleTick(generation, due + periodMs, periodMs);
      }
      SysFunc.sendHeartBeat();
    });
  }

  @Override public void sendSms(String a, String b) { record("SendSMS", a, b); }

  @Override public String getPhoneNumber() { return ""; }

  @Override public void getGeography(int index) {
    final double[] answer;
    synchronized (this) {
      answer = position;
    }
    record("GetGeography", index);
    if (answer != null) queue.post(() -> SysFunc.onUpdateGeography(answer[0], answer[1], index));
  }

  @Override public void webInvoke(String a, String b, int[] values, int op) {
    record("WebInvoke_toJava", a, b, values, op);
  }

  @Override public boolean connect(int port, String host) { return socket.connect(port, host); }

  @Override public void close() { socket.close(); }

  @Override public byte[] recv(int capacity) { return socket.recv(capacity); }

  @Override public int send(byte[] data, int length) { return socket.send(data, length); }

  @Override public boolean isTV() { return false; }

  @Override public void enterTV() { record("EnterTV"); }

  /** Payment settings hold a private key: dropped, and only the call is noted. */
  @Override public void addPayInfo(String a, String b, String c) { record("AddALIPayInfo"); }

  @Override public void payProduct(int kind, String a, String b, String c, float price, int n) {
    record("PayProduct", kind, a, b, c, price, n);
    queue.post(() -> SysFunc.onPayResult(0));
  }

  @Override public void showToast(String text, int duration) { record("ShowToast", text, duration); }

  @Override public void shareParty(int kind, String a, String b, boolean flag) {
    record("sharePartyYRSDK", kind, a, b, flag);
    queue.post(() -> SysFunc.errorBackYRSDK(0));
  }

  @Override public void sdkCall(String method, Object... args) { record(method, args); }

  /**
   * Appends one line to analytics.log: the method and its integer arguments
   * (flags), never its texts, which hold names, ids and device digests.
   */
  @Override public void analytics(String method, Object... args) {
    record(method, args);
    final StringBuilder line = new StringBuilder(method);
    for (Object arg : args) {
      if (arg instanceof Integer number) line.append(' ').append(number);
    }
    final byte[] bytes = line.append('\n').toString().getBytes(StandardCharsets.UTF_8);
    synchronized (this) {
      try {
        Files.createDirectories(analyticsLog.getParent());
        Files.write(analyticsLog, bytes, StandardOpenOption.CREATE, StandardOpenOption.APPEND);
      } catch (IOException failure) {
        if (!analyticsLogFailed) System.err.println("SysFunc: cannot write analytics.log: " + failure.getMessage());
        analyticsLogFailed = true;
      }
    }
  }
}
