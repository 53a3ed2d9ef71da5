package com.qx.sysfunc;

import java.io.IOException;
import java.io.StringReader;
import java.io.StringWriter;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.HashSet;
import java.util.Properties;
import java.util.Set;

/**
 * The persistent settings: one key space of texts (an integer is kept as its
 * decimal text), in one file of the data folder that every change rewrites
 * through a temporary file (see {@link AtomicFile}), so a crash keeps every
 * change that completed.
 *
 * <p>The file is read leniently: a line that is not UTF-8 or not a property
 * line is dropped and every other line kept; before such a file is first
 * rewritten it is kept beside as "settings.properties.bad". Several
 * processes may share one data folder: each change is made under a lock on
 * the file as it stands on the disk, so no process loses another's writes.
 * A file that cannot be read or written (a folder in its place, no right to
 * write) is reported once, and the store goes on in memory.
 */
public final class SettingsStore {
  private static final String BAD_SUFFIX = ".bad";
  private static final String LOCK_SUFFIX = ".lock";
  // One process may hold several stores of one file; the file lock is the
  // process's, so they take turns here first.
  private static final Object PROCESS_LOCK = new Object();

  private final Path file;
  private Properties values = new Properties();
  // Keys this store changed that the disk may not hold yet.
  private final Set<String> changed = new HashSet<>();
  private boolean reported;

  /** The store of a data folder. */
  public static SettingsStore inFolder(Path dataFolder) {
    return new SettingsStore(dataFolder.resolve("settings.properties"));
  }

  public SettingsStore(Path file) {
    this.file = file;
    final Read read = readDisk();
    if (read != null) values = read.values;
  }

  public synchronized void put(String key, String value) {
    values.setProperty(key, value);
    changed.add(key);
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
    if (values.remove(key) != null) {
      changed.add(key);
      persist();
    }
  }

  private static final class Read {
    final Properties values;
    final boolean clean;

    Read(Properties values, boolean clean) {
      this.values = values;
      this.clean = clean;
    }
  }

  // The file as it stands: empty when there is none, null when it cannot
  // be read at all.
  private Read readDisk() {
    final byte[] bytes;
    try {
      bytes = Files.readAllBytes(file);
    } catch (NoSuchFileException absent) {
      return new Read(new Properties(), true);
    } catch (IOException | SecurityException failure) {
      report("cannot read", failure);
      return null;
    }
    final Properties read = new Properties();
    boolean clean = true;
    final CharsetDecoder decoder = StandardCharsets.UTF_8.newDecoder()
        .onMalformedInput(CodingErrorAction.REPORT)
        .onUnmappableCharacter(CodingErrorAction.REPORT);
    for (int start = 0; start < bytes.length;) {
      int end = start;
      while (end < bytes.length && bytes[end] != '\n') ++end;
      try {
        final CharBuffer line = decoder.decode(ByteBuffer.wrap(bytes, start, end - start));
        read.load(new StringReader(line.toString()));
      } catch (IllegalArgumentException | IOException unreadable) {
        clean = false;
      }
      start = end + 1;
    }
    if (!clean) System.err.println("SettingsStore: dropped unreadable lines of " + file);
    return new Read(read, clean);
  }

  private void persist() {
    synchronized (PROCESS_LOCK) {
      try {
        Files.createDirectories(file.getParent());
        final Path lockFile = file.resolveSibling(file.getFileName() + LOCK_SUFFIX);
        // Closing the channel releases the lock.
        try (FileChannel lockChannel = FileChannel.open(lockFile, StandardOpenOption.CREATE,
                 StandardOpenOption.WRITE)) {
          lockChannel.lock();
          final Read read = readDisk();
          if (read == null) return;
          if (!read.clean) {
            Files.copy(file, file.resolveSibling(file.getFileName() + BAD_SUFFIX),
                StandardCopyOption.REPLACE_EXISTING);
          }
          final Properties merged = read.values;
          for (final String key : changed) {
            final String value = values.getProperty(key);
            if (value == null) merged.remove(key);
            else merged.setProperty(key, value);
          }
          final StringWriter text = new StringWriter();
          merged.store(text, null);
          AtomicFile.write(file, escapeLoneSurrogates(text.toString()).getBytes(StandardCharsets.UTF_8));
          values = merged;
          changed.clear();
        }
      } catch (IOException | SecurityException failure) {
        report("cannot write", failure);
      }
    }
  }

  // A value read from an escape may hold half of a surrogate pair, which
  // UTF-8 cannot carry: such a half is written back as the escape it came
  // from, every other character as it is.
  static String escapeLoneSurrogates(String text) {
    final StringBuilder out = new StringBuilder(text.length());
    for (int i = 0; i < text.length(); ++i) {
      final char c = text.charAt(i);
      final boolean paired = Character.isHighSurrogate(c)
          ? i + 1 < text.length() && Character.isLowSurrogate(text.charAt(i + 1))
          : Character.isLowSurrogate(c) && i > 0 && Character.isHighSurrogate(text.charAt(i - 1));
      if (Character.isSurrogate(c) && !paired) out.append(String.format("\\u%04X", (int) c));
      else out.append(c);
    }
    return out.toString();
  }

  private void report(String what, Exception failure) {
    if (reported) return;
    reported = true;
    System.err.println("SettingsStore: " + what + " " + file + " (" + failure
        + "); the settings stay in memory only");
  }
}
