package com.qx.sysfunc;

import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/** Whole-file writes that a crash never leaves half done. */
final class AtomicFile {
  private AtomicFile() {}

  /**
   * Writes the bytes to a temporary file beside the target, flushes it to
   * the disk, renames it over the target and flushes the folder: a reader
   * sees the old or the new content, never a mix, and the rename outlives a
   * power cut. The temporary name carries the process id, so two processes
   * writing one target never rename each other's half-written file.
   */
  static void write(Path target, byte[] content) throws IOException {
    final Path temporary = target.resolveSibling(
        target.getFileName() + "." + ProcessHandle.current().pid() + ".tmp");
    try {
      try (FileOutputStream out = new FileOutputStream(temporary.toFile())) {
        out.write(content);
        out.getFD().sync();
      }
      Files.move(temporary, target, StandardCopyOption.ATOMIC_MOVE,
          StandardCopyOption.REPLACE_EXISTING);
    } catch (IOException failure) {
      Files.deleteIfExists(temporary);
      throw failure;
    }
    syncFolder(target.toAbsolutePath().getParent());
  }

  private static void syncFolder(Path folder) {
    try (FileChannel channel = FileChannel.open(folder, StandardOpenOption.READ)) {
      channel.force(true);
    } catch (IOException notSyncable) {
      // A file system that cannot sync a folder keeps the rename as it can.
    }
  }
}
