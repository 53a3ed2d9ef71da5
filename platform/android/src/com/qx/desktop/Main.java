package com.qx.desktop;

import com.qx.sysfunc.DesktopBackEnd;
import com.qx.sysfunc.MainQueue;
import com.qx.sysfunc.SysFunc;
import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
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
    backEnd.setMessageBoxHandler(consoleBoxes(backEnd));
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

  /** Runs frames until the limit (0: no limit), each draining the queue. */
  private static void runFrames(MainQueue queue, long limit) throws InterruptedException {
    long next = System.nanoTime();
    for (long frame = 0; limit == 0 || frame < limit; ++frame) {
      queue.drain();
      next += FRAME_NANOS;
      final long wait = next - System.nanoTime();
      if (wait > 0) Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
    }
  }

  private static DesktopBackEnd.MessageBoxHandler consoleBoxes(DesktopBackEnd backEnd) {
    return (title, text, buttons, notifyId) -> {
      final StringBuilder box = new StringBuilder("[" + title + "] " + text + "\n");
      for (int i = 0; i < buttons.length; ++i) box.append("  ").append(i).append(": ").append(buttons[i]).append('\n');
      System.out.print(box);
      final Thread answer = new Thread(() -> readButton(backEnd, notifyId, buttons.length), "message-box");
      answer.setDaemon(true);
      answer.start();
    };
  }

  private static void readButton(DesktopBackEnd backEnd, int notifyId, int count) {
    try {
      final BufferedReader console =
          new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
      for (String line = console.readLine(); line != null; line = console.readLine()) {
        try {
          final int button = Integer.parseInt(line.trim());
          if (button >= 0 && button < count) {
            backEnd.answerMessageBox(notifyId, button);
            return;
          }
        } catch (NumberFormatException notANumber) {
          // Ask again below.
        }
        System.out.println("type a button number from 0 to " + (count - 1));
      }
    } catch (java.io.IOException closed) {
      // No console: the box stays unanswered, as a box nobody presses.
    }
  }
}
