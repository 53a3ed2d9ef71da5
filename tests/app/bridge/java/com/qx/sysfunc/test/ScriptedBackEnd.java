package com.qx.sysfunc.test;

import com.qx.sysfunc.DesktopBackEnd;
import com.qx.sysfunc.MainQueue;
import com.qx.sysfunc.SysFunc;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The desktop back end for tests: it keeps every recorded call with its
 * arguments, runs on a clock the test steps, and lets a test script answers
 * (a fixed text, a null, an exception) in place of the desktop's. Its
 * operations are static, on the installed instance, so that native tests
 * reach them with plain JNI calls.
 */
public final class ScriptedBackEnd extends DesktopBackEnd {
  private static ScriptedBackEnd current;

  private final MainQueue.SteppedClock clock;
  private final List<String> calls = new ArrayList<>();
  private final Map<String, String> answers = new HashMap<>();

  private ScriptedBackEnd(String dataFolder, MainQueue.SteppedClock clock) {
    super(Paths.get(dataFolder), new MainQueue(clock));
    this.clock = clock;
  }

  /**
   * Loads the library from this class, so that it belongs to the class loader
   * of the bridge class (whose natives it holds), as on a phone.
   */
  public static void loadLibrary(String path) { System.load(path); }

  /** Installs a new scripted back end on the data folder, without registering. */
  public static void install(String dataFolder) {
    current = new ScriptedBackEnd(dataFolder, new MainQueue.SteppedClock());
    SysFunc.setBackEnd(current);
  }

  /** install, then registers a new bridge object with the library. */
  public static void installAndRegister(String dataFolder) {
    install(dataFolder);
    new SysFunc().Register();
  }

  /**
   * Scripts an answer for a key: a method name (or "GetInfoFormJava:<code>").
   * The text "null" answers null, "throw" throws, and an int-array answer is
   * written as numbers separated by commas.
   */
  public static void script(String key, String answer) { current.answers.put(key, answer); }

  /** The recorded calls, one per line, as "name(arg, arg)". */
  public static String calls() {
    synchronized (current) {
      return String.join("\n", current.calls);
    }
  }

  public static void clearCalls() {
    synchronized (current) {
      current.calls.clear();
    }
  }

  public static int drain() { return current.queue().drain(); }

  /** Moves the clock on and drains. */
  public static int step(long milliseconds) {
    current.clock.advance(milliseconds);
    return drain();
  }

  /** Waits up to timeoutMs of real time for a due task, then drains. */
  public static int awaitAndDrain(long timeoutMs) throws InterruptedException {
    return current.queue().awaitDue(timeoutMs) ? drain() : 0;
  }

  public static void answerBox(int notifyId, int button) { current.answerMessageBox(notifyId, button); }

  public static void position(double latitude, double longitude) { current.setPosition(latitude, longitude); }

  public static void device(int code, String value) { current.device().setInfo(code, value); }

  @Override protected synchronized void record(String method, Object... args) {
    final StringBuilder line = new StringBuilder(method).append('(');
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) line.append(", ");
      line.append(args[i] instanceof int[] ints ? Arrays.toString(ints) : String.valueOf(args[i]));
    }
    calls.add(line.append(')').toString());
  }

  // The scripted answer for the key, or the fallback; "throw" throws.
  private String scripted(String key, String fallback) {
    final String answer = answers.getOrDefault(key, fallback);
    if ("throw".equals(answer)) throw new IllegalStateException("scripted failure of " + key);
    return "null".equals(answer) ? null : answer;
  }

  private int[] scriptedInts(String key, int[] fallback) {
    if (!answers.containsKey(key)) return fallback;
    final String answer = scripted(key, "");
    if (answer == null) return null;
    return answer.isEmpty() ? new int[0] : Arrays.stream(answer.split(",")).mapToInt(Integer::parseInt).toArray();
  }

  @Override public int loadIntData(String key) {
    record("LoadIntData", key);
    return Integer.parseInt(scripted("LoadIntData", Integer.toString(super.loadIntData(key))));
  }

  @Override public String loadStringData(String key) {
    record("LoadStringData", key);
    return scripted("LoadStringData", super.loadStringData(key));
  }

  @Override public void saveStringData(String key, byte[] value) {
    record("SaveStringData", key, value == null ? "null" : value.length + " bytes");
    super.saveStringData(key, value);
  }

  @Override public String getInfo(int code) {
    return scripted("GetInfoFormJava:" + code, super.getInfo(code));
  }

  @Override public String getDeviceName() { return scripted("GetDeviceName", super.getDeviceName()); }

  @Override public int[] getCurNet() { return scriptedInts("GetCurNet", super.getCurNet()); }

  @Override public int[] getCurBattery() { return scriptedInts("GetCurBattery", super.getCurBattery()); }

  @Override public int[] getCurCalendar() { return scriptedInts("GetCurCalendar", super.getCurCalendar()); }

  @Override public void operateTimer(boolean start, int periodMs) {
    record("operateTimer", start, periodMs);
    super.operateTimer(start, periodMs);
  }

  @Override public String getPhoneNumber() { return scripted("GetPhoneNumber", super.getPhoneNumber()); }

  @Override public boolean connect(int port, String host) {
    record("Connect", port, host);
    return super.connect(port, host);
  }

  @Override public void close() {
    record("Close");
    super.close();
  }

  @Override public byte[] recv(int capacity) {
    final String answer = scripted("Recv", null);
    return answer != null ? answer.getBytes(java.nio.charset.StandardCharsets.UTF_8) : super.recv(capacity);
  }

  @Override public boolean isTV() { return Boolean.parseBoolean(scripted("isTV", "false")); }
}
