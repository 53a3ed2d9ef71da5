package com.qx.desktop;

import com.qx.sysfunc.DesktopBackEnd;
import com.qx.sysfunc.MainQueue;
import com.qx.sysfunc.SysFunc;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The desktop launcher: loads the library as a phone does (so JNI_OnLoad
 * runs), hands over the desktop options, registers the bridge, calls the
 * renderer's native init with the surface size and then renders one frame
 * after another at 60 per second, draining the main-thread queue before
 * each, until the library answers that it has ended (window closed or
 * quit). Message boxes are shown on the console and answered by typing the
 * button's number.
 *
 * <pre>
 *   java -Djava.library.path=build -cp sysfunc.jar com.qx.desktop.Main \
 *       [--data FOLDER] [--frames COUNT] [--operator CODE] [--size WxH] [--headless] \
 *       [--assets DIR:DIR] [--tv] [--start-scene ID] [--snapshot FILE.png] [--snapshot-every COUNT]
 * </pre>
 *
 * --operator gives the SIM's operator code (country and network code as one
 * number, 0 for none: the default) that picks the payment kit, as a phone's
 * SIM does. --size is the window's or surface's size (default 960x640);
 * --headless draws offscreen instead of into a window. --assets lists the
 * resource folders, first first. --tv turns TV mode on, for play by a
 * remote control's arrow keys and OK (the desktop's arrow keys and Enter):
 * the TV variant of the layout, in the "tv" folder of the first resource
 * folder, is found before the others. --start-scene is the scene shown first
 * (default 15, the splash). --snapshot writes the last frame to the file;
 * with --snapshot-every the frames numbered COUNT, 2 COUNT, ... are written
 * too, with the number before ".png"; each written path is printed. Without
 * --frames it runs until it is closed. A bad argument gets the usage line
 * on standard error and exit status 2; --help prints it and exits 0.
 */
public final class Main {
  private static final long FRAME_NANOS = 1_000_000_000L / 60;
  private static final int MAX_SIDE = 16384;
  private static final int SPLASH_SCENE = 15;
  private static final String PNG = ".png";
  private static final String USAGE =
      "usage: Main [--help] [--data FOLDER] [--frames COUNT] [--operator CODE] [--size WxH]"
          + " [--headless] [--assets DIR:DIR] [--tv] [--start-scene ID] [--snapshot FILE.png]"
          + " [--snapshot-every COUNT] [--designer]"
          + "  (FOLDER, DIR:DIR not empty, COUNT and ID 1 or more, CODE 0 or more,"
          + " W and H 1 to " + MAX_SIDE + ", --snapshot-every with --snapshot, --tv with --assets)";

  /** What the command line asks for. */
  private static final class Options {
    Path data = Paths.get(System.getProperty("user.home"), ".mahjong");
    long frames = 0;
    int operator = 0;
    int width = 960;
    int height = 640;
    boolean headless = false;
    String assets = "";
    boolean tv = false;
    int startScene = SPLASH_SCENE;
    String snapshot = null;
    long snapshotEvery = 0;
    boolean designer = false;
  }

  private Main() {}

  // The renderer's entries (the engine's launcher exports).
  static native void nativeInit(int width, int height);
  static native boolean nativeRender();
  static native void nativeTouchesBegin(int id, float x, float y);
  static native void nativeTouchesMove(int id, float x, float y);
  static native void nativeTouchesEnd(int id, float x, float y);
  static native void nativeTouchesCancel(int id, float x, float y);
  static native void nativeKeyDown(int key, int value);
  static native void nativeKeyUp(int key, int value);
  static native void nativeChar(int code, int value);
  static native void nativeOnPause();
  static native void nativeOnResume();
  // The desktop's own: the options, right after the library is loaded, and
  // a snapshot of the last frame (false when none could be written).
  static native void nativeDesktopOptions(String searchPaths, String dataFolder, boolean headless,
                                          int startScene, boolean designer);
  static native boolean nativeSnapshot(String path);

  public static void main(String[] args) throws InterruptedException {
    final Options options = parse(args);
    System.loadLibrary("mahjong");
    nativeDesktopOptions(options.assets, options.data.toString(), options.headless,
                         options.startScene, options.designer);
    final DesktopBackEnd backEnd =
        new DesktopBackEnd(options.data, new MainQueue(MainQueue.REAL_TIME));
    backEnd.setMessageBoxHandler(new ConsoleBoxes(backEnd));
    SysFunc.setBackEnd(backEnd);
    new SysFunc().Register();
    SysFunc.nativeInitPaySDK(options.operator);
    SysFunc.nativeInitYRSDK();
    nativeInit(options.width, options.height);
    runFrames(backEnd.queue(), options);
    if (options.snapshot != null) snapshot(options.snapshot);
    System.exit(0);
  }

  private static Options parse(String[] args) {
    final Options options = new Options();
    for (int i = 0; i < args.length; ++i) {
      final boolean hasValue = i + 1 < args.length;
      switch (args[i]) {
        case "--help" -> {
          System.out.println(USAGE);
          System.exit(0);
        }
        case "--headless" -> options.headless = true;
        case "--designer" -> options.designer = true;
        case "--data" -> options.data = parseFolder(valueOf(args, ++i, hasValue));
        case "--frames" -> options.frames = parseCount(valueOf(args, ++i, hasValue));
        case "--operator" -> options.operator = parseOperator(valueOf(args, ++i, hasValue));
        case "--size" -> parseSize(valueOf(args, ++i, hasValue), options);
        case "--assets" -> options.assets = parseText(valueOf(args, ++i, hasValue));
        case "--tv" -> options.tv = true;
        case "--start-scene" -> options.startScene = parseId(valueOf(args, ++i, hasValue));
        case "--snapshot" -> options.snapshot = parsePng(valueOf(args, ++i, hasValue));
        case "--snapshot-every" -> options.snapshotEvery = parseCount(valueOf(args, ++i, hasValue));
        default -> refuse();
      }
    }
    if (options.snapshotEvery > 0 && options.snapshot == null) refuse();
    if (options.tv) {
      if (options.assets.isEmpty()) refuse();
      final String first = options.assets.split(":", 2)[0];
      options.assets = Paths.get(first, "tv") + ":" + options.assets;
    }
    return options;
  }

  private static String valueOf(String[] args, int index, boolean hasValue) {
    if (!hasValue) refuse();
    return args[index];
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

  private static String parseText(String text) {
    if (text.isEmpty()) refuse();
    return text;
  }

  private static String parsePng(String text) {
    if (text.length() <= PNG.length() || !text.endsWith(PNG)) refuse();
    return text;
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

  private static int parseId(String text) {
    final long id = parseCount(text);
    if (id > Integer.MAX_VALUE) refuse();
    return (int) id;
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

  private static void parseSize(String text, Options options) {
    final String[] sides = text.split("x", -1);
    if (sides.length == 2) {
      try {
        final int width = Integer.parseInt(sides[0]);
        final int height = Integer.parseInt(sides[1]);
        if (width >= 1 && width <= MAX_SIDE && height >= 1 && height <= MAX_SIDE) {
          options.width = width;
          options.height = height;
          return;
        }
      } catch (NumberFormatException notANumber) {
        // Refused below like a side out of range.
      }
    }
    refuse();
  }

  /** The file of frame `frame`: its number before ".png". */
  private static String numbered(String path, long frame) {
    return path.substring(0, path.length() - PNG.length()) + "-" + frame + PNG;
  }

  private static void snapshot(String path) {
    if (nativeSnapshot(path)) System.out.println("snapshot: " + path);
  }

  /**
   * Renders frames until the library has ended or the limit is reached (0:
   * no limit), draining the queue before each and taking the snapshots
   * asked for after it. Between frames it waits on the queue, asleep, and
   * runs the tasks that fall due meanwhile; each frame handles the window's
   * input first, and a frame like the last draws nothing.
   */
  private static void runFrames(MainQueue queue, Options options) throws InterruptedException {
    long next = System.nanoTime();
    for (long frame = 1; options.frames == 0 || frame <= options.frames; ++frame) {
      queue.drain();
      if (!nativeRender()) break;
      if (options.snapshotEvery > 0 && frame % options.snapshotEvery == 0) {
        snapshot(numbered(options.snapshot, frame));
      }
      next += FRAME_NANOS;
      waitFor(queue, next);
    }
  }

  /** Sleeps until the nanoTime deadline, running the tasks that fall due. */
  private static void waitFor(MainQueue queue, long deadline) throws InterruptedException {
    for (long wait = deadline - System.nanoTime(); wait > 0; wait = deadline - System.nanoTime()) {
      if (wait < 1_000_000L) {
        Thread.sleep(0, (int) wait);
      } else if (queue.awaitDue(wait / 1_000_000L)) {
        queue.drain();
      }
    }
  }
}
