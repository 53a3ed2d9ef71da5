package com.qx.sysfunc;

import java.io.IOException;
import java.io.Reader;
import java.io.StringWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;

/**
 * The persistent settings: one key space of texts (an integer is kept as its
 * decimal text), in one file of the data folder that every change rewrites
 * through a temporary file (see {@link AtomicFile}), so a crash keeps every
 * change that completed.
 */
public final class SettingsStore {
  private final Path file;
  private final Properties values = new Properties();

  /** The store of a data folder. */
  public static SettingsStore inFolder(Path dataFolder) {
    return new SettingsStore(dataFolder.resolve("settings.properties"));
  }

  public SettingsStore(Path file) {
    this.file = file;
    if (Files.exists(file)) {
      try (Reader in = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
        values.load(in);
      } catch (IOException | IllegalArgumentException failure) {
        System.err.println("SettingsStore: unreadable " + file + ": " + failure.getMessage());
      }
    }
  }

  public synchronized void put(String key, String value) {
    values.setProperty(key, value);
    persist();
  }

  /** The stored text, or null. */
  public synchronized String get(String key) { return values.getProperty(key); }

  /** The stored text read as a decimal integer; 0 when absent or not a number. */
  public synchronized int getInt(String key) {
    final String text = values.getProperty(key);
    try {
      return text == null ? 0 : Integer.parseInt(text.trim());
    } catch (NumberFormatException notANumber) {
      return 0;
    }
  }

  public synchronized void remove(String key) {
    if (values.remove(key) != null) persist();
  }

  private void persist() {
    try {
      final StringWriter text = new StringWriter();
      values.store(text, null);
      Files.createDirectories(file.getParent());
      AtomicFile.write(file, text.toString().getBytes(StandardCharsets.UTF_8));
    } catch (IOException failure) {
      System.err.println("SettingsStore: cannot write " + file + ": " + failure.getMessage());
    }
  }
}
