package com.qx.desktop;

import com.qx.sysfunc.DesktopBackEnd;
import com.qx.sysfunc.MainQueue;
import com.qx.sysfunc.SysFunc;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The desktop launcher: loads the library as a phone does (so JNI_OnLoad
 * runs), registers the bridge, and runs the frame clock at 60 per second,
 * draining the main-thread queue each frame. Message boxes are shown on the
 * console and answered by typing the button's number.
 *
 * <pre>
 *   java -Djava.library.path=build -cp sysfunc.jar com.qx.desktop.Main \
 *       [--data FOLDER] [--frames COUNT] [--operator CODE]
 * </pre>
 *
 * --operator gives the SIM's operator code (country and network code as one
 * number, 0 for none: the default) that picks the payment kit, as a phone's
 * SIM does. Without --frames it runs until it is closed. A bad argument gets the usage
 * line on standard error and exit status 2; --help prints it and exits 0.
 */
public final class Main {
  private static final long FRAME_NANOS = 1_000_000_000L / 60;
  private static final String USAGE =
      "usage: Main [--help] [--data FOLDER] [--frames COUNT] [--operator CODE]"
          + "  (FOLDER not empty, COUNT 1 or more, CODE 0 or more)";

  private Main() {}

  public static void main(String[] args) throws InterruptedException {
    Path data = Paths.get(System.getProperty("user.home"), ".mahjong");
    long frames = 0;
    int operator = 0;
    for (int i = 0; i < args.length; ++i) {
      final boolean hasValue = i + 1 < args.length;
      if (args[i].equals("--help")) {
        System.out.println(USAGE);
        System.exit(0);
      } else if (args[i].equals("--data") && hasValue) {
        data = parseFolder(args[++i]);
      } else if (args[i].equals("--frames") && hasValue) {
        frames = parseCount(args[++i]);
      } else if (args[i].equals("--operator") && hasValue) {
        operator = parseOperator(args[++i]);
      } else {
        refuse();
      }
    }
    System.loadLibrary("mahjong");
    final DesktopBackEnd backEnd = new DesktopBackEnd(data, new MainQueue(MainQueue.REAL_TIME));
    backEnd.setMessageBoxHandler(new ConsoleBoxes(backEnd));
    SysFunc.setBackEnd(backEnd);
    new SysFunc().Register();
    SysFunc.nativeInitPaySDK(operator);
    SysFunc.nativeInitYRSDK();
    runFrames(backEnd.queue(), frames);
    System.exit(0);
  }

  private static void refuse() {
    System.err.println(USAGE);
    System.exit(2);
  }

  private static Path parseFolder(String text) {
    try {
      if (!text.isEmpty()) return Paths.get(text);
    } catch (InvalidPathException notAPath) {
      // Refused below like an empty name.
    }
    refuse();
    return null;
  }

  private static int parseOperator(String text) {
    try {
      final int code = Integer.parseInt(text);
      if (code >= 0) return code;
    } catch (NumberFormatException notANumber) {
      // Refused below like a negative code.
    }
    refuse();
    return 0;
  }

  private static long parseCount(String text) {
    try {
      final long count = Long.parseLong(text);
      if (count >= 1) return count;
    } catch (NumberFormatException notANumber) {
      // Refused below like a count below 1.
    }
    refuse();
    return 0;
  }

  /**
   * Runs frames until the limit (0: until the program is closed), each
   * draining the queue; the
   * renderer's per-frame entry joins here once the engine has one.
   */
  private static void runFrames(MainQueue queue, long limit) throws InterruptedException {
    long next = System.nanoTime();
    for (long frame = 0; limit == 0 || frame < limit; ++frame) {
      queue.drain();
      next += FRAME_NANOS;
      final long wait = next - System.nanoTime();
      if (wait > 0) Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
    }
  }
}
