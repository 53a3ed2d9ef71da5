package com.qx.desktop;

import com.qx.sysfunc.DesktopBackEnd;
import com.qx.sysfunc.MainQueue;
import com.qx.sysfunc.SysFunc;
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
 *       [--data FOLDER] [--frames COUNT]
 * </pre>
 */
public final class Main {
  private static final long FRAME_NANOS = 1_000_000_000L / 60;

  private Main() {}

  public static void main(String[] args) throws InterruptedException {
    Path data = Paths.get(System.getProperty("user.home"), ".mahjong");
    long frames = 0;
    for (int i = 0; i < args.length; ++i) {
      final boolean hasValue = i + 1 < args.length;
      if (args[i].equals("--data") && hasValue) {
        data = Paths.get(args[++i]);
      } else if (args[i].equals("--frames") && hasValue) {
        frames = parseCount(args[++i]);
      } else {
        System.err.println("usage: Main [--data FOLDER] [--frames COUNT]");
        System.exit(2);
      }
    }
    System.loadLibrary("mahjong");
    final DesktopBackEnd backEnd = new DesktopBackEnd(data, new MainQueue(MainQueue.REAL_TIME));
    backEnd.setMessageBoxHandler(new ConsoleBoxes(backEnd));
    SysFunc.setBackEnd(backEnd);
    new SysFunc().Register();
    runFrames(backEnd.queue(), frames);
    System.exit(0);
  }

  private static long parseCount(String text) {
    try {
      return Math.max(0, Long.parseLong(text));
    } catch (NumberFormatException notANumber) {
      System.err.println("--frames takes a count");
      System.exit(2);
      return 0;
    }
  }

  /**
   * Runs frames until the limit (0: no limit), each draining the queue; the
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
