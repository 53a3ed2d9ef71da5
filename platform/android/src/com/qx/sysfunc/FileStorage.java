package com.qx.sysfunc;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * The "external storage" of small files: one file per plain name in one
 * folder. A name that is not plain (empty, ".", "..", with a separator or a
 * zero byte) is refused, so no name reaches outside the folder.
 */
public final class FileStorage {
  private final Path folder;

  public FileStorage(Path folder) { this.folder = folder; }

  static boolean isPlainName(String name) {
    return name != null && !name.isEmpty() && !name.equals(".") && !name.equals("..")
        && name.indexOf('/') < 0 && name.indexOf('\\') < 0 && name.indexOf('\0') < 0;
  }

  public synchronized void save(String name, byte[] content) {
    if (!isPlainName(name)) {
      System.err.println("FileStorage: refused a name that is not plain");
      return;
    }
    try {
      Files.createDirectories(folder);
      AtomicFile.write(folder.resolve(name), content);
    } catch (IOException failure) {
      System.err.println("FileStorage: cannot write " + name + ": " + failure.getMessage());
    }
  }

  /** The file's text; empty when absent, unreadable or the name is not plain. */
  public synchronized String load(String name) {
    if (!isPlainName(name)) return "";
    final Path path = folder.resolve(name);
    try {
      return Files.isRegularFile(path) ? new String(Files.readAllBytes(path), StandardCharsets.UTF_8) : "";
    } catch (IOException failure) {
      return "";
    }
  }
}
