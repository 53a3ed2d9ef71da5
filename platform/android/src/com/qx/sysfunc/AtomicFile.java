package com.qx.sysfunc;

import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** Whole-file writes that a crash never leaves half done. */
final class AtomicFile {
  private AtomicFile() {}

  /**
   * Writes the bytes to a temporary file beside the target, flushes it to
   * the disk and renames it over the target: a reader sees the old or the
   * new content, never a mix.
   */
  static void write(Path target, byte[] content) throws IOException {
    final Path temporary = target.resolveSibling(target.getFileName() + ".tmp");
    try (FileOutputStream out = new FileOutputStream(temporary.toFile())) {
      out.write(content);
      out.getFD().sync();
    }
    Files.move(temporary, target, StandardCopyOption.ATOMIC_MOVE,
        StandardCopyOption.REPLACE_EXISTING);
  }
}
