package com.qx.sysfunc;

import java.io.IOException;
import java.io.Reader;
import java.io.StringWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.SecureRandom;
import java.util.HashMap;
import java.util.HexFormat;
import java.util.Map;
import java.util.Properties;

/**
 * The device as the desktop presents it: fixed values that callers may
 * change, and two unique ids drawn at random once per data folder and kept
 * there. No value is read from the real machine.
 */
public final class DeviceProfile {
  public static final int OLD_UNIQUE_ID = 0;
  public static final int PACKAGE_NAME = 1;
  public static final int VERSION = 2;
  public static final int SYSTEM_VERSION = 3;
  public static final int MAC_ADDRESS = 6;
  public static final int NEW_UNIQUE_ID = 7;
  public static final int SCREEN_INCH = 8;
  public static final int IP_ADDRESS = 9;

  private final Map<Integer, String> info = new HashMap<>();
  private String deviceName = "Desktop";
  private int[] net = {1, 4, 4};
  private int[] battery = {100, 100, 5, 1};

  public DeviceProfile(Path dataFolder) {
    info.put(PACKAGE_NAME, "com.qx.mahjong");
    info.put(VERSION, "1.0.0");
    info.put(SYSTEM_VERSION, "13");
    info.put(MAC_ADDRESS, "02:00:00:00:00:00");
    info.put(SCREEN_INCH, "5.5");
    info.put(IP_ADDRESS, "127.0.0.1");
    final Properties ids = uniqueIds(dataFolder.resolve("device-ids.properties"));
    info.put(OLD_UNIQUE_ID, ids.getProperty("old"));
    info.put(NEW_UNIQUE_ID, ids.getProperty("new"));
  }

  /** The value of a GetInfoFormJava code; empty for an unknown code. */
  public synchronized String info(int code) { return info.getOrDefault(code, ""); }

  public synchronized void setInfo(int code, String value) { info.put(code, value); }

  public synchronized String deviceName() { return deviceName; }

  public synchronized void setDeviceName(String value) { deviceName = value; }

  /** Network type, level, highest level. */
  public synchronized int[] net() { return net.clone(); }

  public synchronized void setNet(int... values) { net = values.clone(); }

  /** Battery level, scale, status, plugged. */
  public synchronized int[] battery() { return battery.clone(); }

  public synchronized void setBattery(int... values) { battery = values.clone(); }

  private static Properties uniqueIds(Path file) {
    final Properties ids = new Properties();
    if (Files.exists(file)) {
      try (Reader in = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
        ids.load(in);
      } catch (IOException | IllegalArgumentException failure) {
        System.err.println("DeviceProfile: unreadable ids, drawing new ones");
      }
    }
    if (ids.getProperty("old") != null && ids.getProperty("new") != null) return ids;
    final SecureRandom random = new SecureRandom();
    ids.setProperty("old", randomHex(random, 8));
    ids.setProperty("new", randomHex(random, 16));
    try {
      Files.createDirectories(file.getParent());
      final StringWriter text = new StringWriter();
      ids.store(text, null);
      AtomicFile.write(file, text.toString().getBytes(StandardCharsets.UTF_8));
    } catch (IOException failure) {
      System.err.println("DeviceProfile: cannot keep the ids: " + failure.getMessage());
    }
    return ids;
  }

  private static String randomHex(SecureRandom random, int bytes) {
    final byte[] value = new byte[bytes];
    random.nextBytes(value);
    return HexFormat.of().formatHex(value);
  }
}
