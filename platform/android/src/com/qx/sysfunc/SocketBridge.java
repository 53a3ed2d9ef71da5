package com.qx.sysfunc;

import java.io.IOException;
import java.net.InetSocketAddress;
import java.nio.ByteBuffer;
import java.nio.channels.SocketChannel;
import java.util.Arrays;
import java.util.function.IntConsumer;

/**
 * The one TCP connection of the process, on java.nio. A reader thread keeps
 * what arrives and tells the main thread through the queue (haveBytes(0));
 * the library then takes the bytes with recv. The end of the connection is
 * told (haveBytes(1)) only once the last byte has been taken. A close asked
 * by the library tells nothing, and events of a replaced connection are
 * dropped. A peer that sends more than MAX_WAITING bytes the library has not
 * taken loses the connection: the waiting bytes are dropped and the end is
 * told as for the peer's own close; so is any failure of the reader thread.
 */
public final class SocketBridge {
  public static final int CONNECT_TIMEOUT_MS = 10_000;
  public static final int MAX_WAITING = 4 << 20;
  private static final int READ_SIZE = 4096;

  private final MainQueue queue;
  private final IntConsumer haveBytes;
  private Connection current;

  /** haveBytes receives the kinds 0 (data) and 1 (closed), on the main thread. */
  public SocketBridge(MainQueue queue, IntConsumer haveBytes) {
    this.queue = queue;
    this.haveBytes = haveBytes;
  }

  /** Drops any connection, then connects synchronously; true when connected. */
  public boolean connect(int port, String host) {
    close();
    final SocketChannel channel;
    try {
      channel = SocketChannel.open();
    } catch (IOException failure) {
      return false;
    }
    try {
      channel.socket().connect(new InetSocketAddress(host, port), CONNECT_TIMEOUT_MS);
    } catch (IOException | IllegalArgumentException | SecurityException failure) {
      closeQuietly(channel);
      System.err.println("SocketBridge: connect failed: " + failure.getMessage());
      return false;
    }
    final Connection connection = new Connection(channel);
    synchronized (this) {
      current = connection;
    }
    connection.start();
    return true;
  }

  public void close() {
    final Connection connection;
    synchronized (this) {
      connection = current;
      current = null;
    }
    if (connection != null) closeQuietly(connection.channel);
  }

  /** At most capacity of the bytes that have arrived; empty when none or no connection. */
  public byte[] recv(int capacity) {
    final Connection connection = current();
    return connection == null ? new byte[0] : connection.take(Math.max(capacity, 0));
  }

  /** Writes all the bytes; the count, or -1 when not connected or the write failed. */
  public int send(byte[] data, int length) {
    final Connection connection = current();
    if (connection == null || data == null || length < 0 || length > data.length) return -1;
    try {
      final ByteBuffer out = ByteBuffer.wrap(data, 0, length);
      while (out.hasRemaining()) connection.channel.write(out);
      return length;
    } catch (IOException failure) {
      return -1;
    }
  }

  private synchronized Connection current() { return current; }

  private static void closeQuietly(SocketChannel channel) {
    try {
      channel.close();
    } catch (IOException ignored) {
      // Closing a socket that already failed tells nothing new.
    }
  }

  private final class Connection {
    final SocketChannel channel;
    private byte[] buffer = new byte[READ_SIZE];
    private int count;
    private boolean ended;
    private boolean dataTold;
    private boolean endTold;

    Connection(SocketChannel channel) { this.channel = channel; }

    void start() {
      final Thread reader = new Thread(this::read, "socket-reader");
      reader.setDaemon(true);
      reader.start();
    }

    private void read() {
      try {
        final ByteBuffer chunk = ByteBuffer.allocate(READ_SIZE);
        while (channel.read(chunk) >= 0 && keep(chunk.flip())) chunk.clear();
      } catch (IOException endOrClose) {
        // A reset or a close of ours ends the connection like the peer's close.
      } catch (RuntimeException | Error failure) {
        System.err.println("SocketBridge: the reader failed (" + failure.getClass().getSimpleName()
            + "); connection closed");
        drop();
      } finally {
        synchronized (this) {
          ended = true;
          tellLocked();
        }
      }
    }

    // Keeps the chunk; false when it would pass the bound, the connection
    // then being closed.
    private boolean keep(ByteBuffer chunk) {
      final int arrived = chunk.remaining();
      synchronized (this) {
        if (arrived <= MAX_WAITING - count) {
          if (count + arrived > buffer.length) {
            final int grown = Math.max(buffer.length * 2, count + arrived);
            buffer = Arrays.copyOf(buffer, Math.min(MAX_WAITING, grown));
          }
          chunk.get(buffer, count, arrived);
          count += arrived;
          tellLocked();
          return true;
        }
      }
      System.err.println("SocketBridge: more than " + MAX_WAITING
          + " bytes waiting to be taken; connection closed");
      drop();
      return false;
    }

    // The waiting bytes cannot be trusted whole any more: they go, and so
    // does the channel.
    private void drop() {
      synchronized (this) {
        count = 0;
        buffer = new byte[0];
      }
      closeQuietly(channel);
    }

    synchronized byte[] take(int capacity) {
      final int taken = Math.min(capacity, count);
      final byte[] out = Arrays.copyOf(buffer, taken);
      System.arraycopy(buffer, taken, buffer, 0, count - taken);
      count -= taken;
      tellLocked();
      return out;
    }

    // Posts what the main thread has yet to hear: data while bytes wait,
    // else the end once it has come.
    private void tellLocked() {
      if (count > 0 && !dataTold) {
        dataTold = true;
        queue.post(() -> deliver(0));
      } else if (count == 0 && ended && !endTold) {
        endTold = true;
        queue.post(() -> deliver(1));
      }
    }

    private void deliver(int kind) {
      if (kind == 0) {
        synchronized (this) {
          dataTold = false;
        }
      }
      if (current() == this) haveBytes.accept(kind);
    }
  }
}
