#!/usr/bin/python3
"""A loopback web peer for the engine's HTTP client tests.

Listens on 127.0.0.1 at a free port, prints "port <n>" on its first line,
and answers until it is killed:
  GET  /text      200, "hello"
  GET  /binary    200, the bytes 0..255 twice
  GET  /headers   200, the request's header lines as received, one a line
  POST /echo      200, the request body as received
  GET  /slow      200 after 0.3 s
  GET  /sized/N   200, N bytes "x" with their length
  GET  /unsized/N 200, N bytes "x" with no length, ended by closing
  GET  /drip      200, 40 bytes announced, one every 0.1 s
  GET  /moved     302 to /text
  anything else   404, "no such page"
"""
import http.server
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def answer(self, status, body, kind="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def write_quietly(self, body):
        """Writes, answering False once the client has gone."""
        try:
            self.wfile.write(body)
            self.wfile.flush()
            return True
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True
            return False

    def do_GET(self):
        if self.path == "/text":
            self.answer(200, b"hello", "text/plain")
        elif self.path == "/binary":
            self.answer(200, bytes(range(256)) * 2)
        elif self.path == "/headers":
            lines = "".join("%s: %s\n" % (k, v) for k, v in self.headers.items())
            self.answer(200, lines.encode("utf-8"), "text/plain")
        elif self.path == "/slow":
            time.sleep(0.3)
            self.answer(200, b"late", "text/plain")
        elif self.path.startswith("/sized/"):
            self.answer(200, b"x" * int(self.path[len("/sized/"):]))
        elif self.path.startswith("/unsized/"):
            self.send_response(200)
            self.send_header("Connection", "close")
            self.end_headers()
            self.close_connection = True
            self.write_quietly(b"x" * int(self.path[len("/unsized/"):]))
        elif self.path == "/drip":
            self.send_response(200)
            self.send_header("Content-Length", "40")
            self.end_headers()
            for _ in range(40):
                if not self.write_quietly(b"d"):
                    break
                time.sleep(0.1)
        elif self.path == "/moved":
            self.send_response(302)
            self.send_header("Location", "/text")
            self.send_header("Content-Length", "0")
            self.end_headers()
        else:
            self.answer(404, b"no such page", "text/plain")

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        if self.path == "/echo":
            self.answer(200, body)
        else:
            self.answer(404, b"no such page", "text/plain")

    def log_message(self, format, *args):
        pass


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
