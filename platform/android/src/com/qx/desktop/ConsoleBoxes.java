package com.qx.desktop;

import com.qx.sysfunc.DesktopBackEnd;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;

/**
 * Message boxes on the console: each box is printed with its numbered
 * buttons, and a typed number answers the oldest box still open. One reader
 * thread serves every box; without a console the boxes stay unanswered, as
 * boxes nobody presses.
 */
final class ConsoleBoxes implements DesktopBackEnd.MessageBoxHandler {
  private record Box(int notifyId, int buttons) {}

  private final DesktopBackEnd backEnd;
  private final ArrayDeque<Box> open = new ArrayDeque<>();
  private Thread reader;

  ConsoleBoxes(DesktopBackEnd backEnd) { this.backEnd = backEnd; }

  @Override public synchronized void show(String title, String text, String[] buttons, int notifyId) {
    final StringBuilder box = new StringBuilder("[").append(title).append("] ").append(text).append('\n');
    for (int i = 0; i < buttons.length; ++i) {
      box.append("  ").append(i).append(": ").append(buttons[i]).append('\n');
    }
    System.out.print(box);
    System.out.flush();
    open.add(new Box(notifyId, buttons.length));
    if (reader == null) {
      reader = new Thread(this::readAnswers, "console-boxes");
      reader.setDaemon(true);
      reader.start();
    }
  }

  private void readAnswers() {
    try (BufferedReader console =
             new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
      for (String line = console.readLine(); line != null; line = console.readLine()) answer(line.trim());
    } catch (IOException closed) {
      // The console went away: the open boxes stay unanswered.
    }
  }

  private synchronized void answer(String line) {
    final Box box = open.peek();
    if (box == null) return;
    try {
      final int button = Integer.parseInt(line);
      if (button >= 0 && button < box.buttons) {
        open.poll();
        backEnd.answerMessageBox(box.notifyId, button);
        return;
      }
    } catch (NumberFormatException notANumber) {
      // Asked again below.
    }
    System.out.println("type a button number from 0 to " + (box.buttons - 1));
  }
}
