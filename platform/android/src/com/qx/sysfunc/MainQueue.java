package com.qx.sysfunc;

import java.util.PriorityQueue;
import java.util.function.LongSupplier;

/**
 * The main thread's queue. Any thread posts; the main thread drains, and
 * every call into the native library runs from a drained task. Timed tasks
 * fall due on the queue's clock: the real clock in the program, a clock the
 * tests step by hand ({@link SteppedClock}).
 */
public final class MainQueue {
  /** Milliseconds of the system's monotonic clock. */
  public static final LongSupplier REAL_TIME = () -> System.nanoTime() / 1_000_000L;

  /** A clock that moves only when told. */
  public static final class SteppedClock implements LongSupplier {
    private long now;

    @Override public synchronized long getAsLong() { return now; }

    public synchronized void advance(long milliseconds) { now += milliseconds; }
  }

  private record Task(long due, long order, Runnable action) {}

  private final LongSupplier clock;
  private final PriorityQueue<Task> tasks = new PriorityQueue<>(
      (a, b) -> a.due != b.due ? Long.compare(a.due, b.due) : Long.compare(a.order, b.order));
  private long posted;

  public MainQueue(LongSupplier clock) { this.clock = clock; }

  public LongSupplier clock() { return clock; }

  public void post(Runnable action) { postAt(clock.getAsLong(), action); }

  public void postDelayed(Runnable action, long delayMs) { postAt(clock.getAsLong() + delayMs, action); }

  /** Queues the action to fall due at the given time of the queue's clock. */
  public synchronized void postAt(long due, Runnable action) {
    tasks.add(new Task(due, posted++, action));
    notifyAll();
  }

  /**
   * Runs every task that is due, those posted meanwhile included, in order of
   * time and then of posting. A task that throws is reported on standard
   * error and the others still run. Answers how many ran.
   */
  public int drain() {
    int ran = 0;
    for (Runnable action = nextDue(); action != null; action = nextDue()) {
      try {
        action.run();
      } catch (Throwable failure) {
        System.err.println("MainQueue: task failed: " + failure);
      }
      ++ran;
    }
    return ran;
  }

  /** Waits up to timeoutMs of real time for a due task; true when there is one. */
  public synchronized boolean awaitDue(long timeoutMs) throws InterruptedException {
    final long end = System.nanoTime() + timeoutMs * 1_000_000L;
    while (!hasDue()) {
      final long left = (end - System.nanoTime()) / 1_000_000L;
      if (left <= 0) return false;
      wait(Math.min(left, 10));
    }
    return true;
  }

  private synchronized boolean hasDue() {
    final Task first = tasks.peek();
    return first != null && first.due <= clock.getAsLong();
  }

  private synchronized Runnable nextDue() {
    return hasDue() ? tasks.poll().action : null;
  }
}
