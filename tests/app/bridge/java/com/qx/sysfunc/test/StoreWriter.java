package com.qx.sysfunc.test;

import com.qx.sysfunc.SettingsStore;
import java.nio.file.Paths;

/**
 * Writes the settings "key<i>" = "value<i>" for i from 0 to count - 1 in the
 * data folder's store, printing i once each write has completed; a test may
 * kill it at any moment and check what the store kept. A third argument, when
 * given, is put before "key" and "value", so that two writers on one folder
 * write keys of their own.
 */
public final class StoreWriter {
  private StoreWriter() {}

  public static void main(String[] args) {
    final SettingsStore store = SettingsStore.inFolder(Paths.get(args[0]));
    final int count = Integer.parseInt(args[1]);
    final String prefix = args.length > 2 ? args[2] : "";
    for (int i = 0; i < count; ++i) {
      store.put(prefix + "key" + i, prefix + "value" + i);
      System.out.println(i);
      System.out.flush();
    }
  }
}
