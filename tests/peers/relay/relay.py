#!/usr/bin/python3
"""A scripted lobby relay on the loopback, for the lobby client's tests.

Usage:
  relay.py [--port N] [--cipher RelayCipher.json] [--transcript FILE]
           [--limit SECONDS] SCRIPT.json
  relay.py --self-test

Listens on 127.0.0.1 (the port given, else a free one), prints "port N" as
its first line and serves until it is killed or --limit seconds (default
300) have passed. It speaks the relay protocol on its own: 8-byte packet
headers from the client (length, command, app id), answers in the same
form, except that an empty body goes in the 10-byte form (a leading 0, so
that a zero length is never read as the short form's length); every body
enciphered with AES-CFB128 under the cipher file's key and vector, the
vector restarted for every packet, and under the session key from the key
answer (command 12) on.

The script (JSON):
  {"files": {"NAME": {"size": N} | {"path": "relative/file"}},
   "sessions": [[STEP, ...], ...]}
Connection k runs session k (a connection past the last is closed at once
and marked bad). Steps:
  {"expect": CMD, "fields": {...}, "appid": N, "within": SECONDS,
   "mac": "text"}    waits for that command (default 10 s) and checks the
                     fields; heart beats (2, 11079) are counted wherever they
                     come and are never matched unless expected by name
  {"heartbeats": N, "within": SECONDS}  waits until N heart beats came
  {"send": CMD, "fields": {...} | "raw": "hex", "appid": N, "long": true,
   "writes": N, "with_next": true}
                     sends a record by its fields (or raw body bytes); "long"
                     uses the 10-byte header form, "writes" splits the packet
                     over N writes with pauses, "with_next" holds it back to
                     go in one write with the next send
  {"send_file": "NAME", "chunk": BYTES | "chunks": N, "fileName": TEXT,
   "size_error": K}  the file in answers 12028 of 3000 bytes (or as many as
                     given, or in N equal parts), positions 0 .. count - 1;
                     a "size_error" of K drops K bytes from the last chunk
  {"pause": SECONDS}
  {"close": true}    closes the connection
  {"expect_close": true, "within": SECONDS}  waits for the client to close
  {"replay": "FILE.json", "appid": N, ...}  plays a recorded table (replay.py)
Fields are given by name (the room, table, bank and match records' names
stand in room_records.py): numbers, texts (sent as GB18030), bytes as hex;
a file-list entry may name a file ({"file": "NAME"}) for its size and MD5.

The transcript is JSON lines: "accept", "packet" (dir "in" or "out"),
"check" (bad ones carry "bad"), "heartbeat", "close", "end". It never holds
a password, session, key or device identifier: they show as their lengths
or as "ok".

--self-test checks the codec and the cipher (NIST SP 800-38A CFB128
vectors) and exits 0 when every check holds.
"""
import argparse
import hashlib
import json
import os
import socket
import struct
import sys
import threading
import time

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

import replay
import room_records

HEARTBEATS = (2, 11079)
SESSION_KEY_COMMAND = 12
LOGIN_COMMAND = 12013
PLAYERDATA_COMMAND = 12002
SECRET_FIELDS = ("password", "newPassword", "identifier", "session", "key", "signature")


class Malformed(Exception):
    pass


# ---------------------------------------------------------------- cipher

class AesCfb:
    """AES in CFB-128 over a whole body, the vector restarted each time."""

    def __init__(self, key, iv):
        if len(key) not in (16, 24, 32) or len(iv) != 16:
            raise ValueError("AES key of 16, 24 or 32 bytes and a 16-byte vector")
        self._block = Cipher(algorithms.AES(bytes(key)), modes.ECB()).encryptor()
        self._iv = bytes(iv)

    def _run(self, data, deciphering):
        out = bytearray()
        register = self._iv
        for start in range(0, len(data), 16):
            piece = data[start:start + 16]
            stream = self._block.update(register)
            produced = bytes(a ^ b for a, b in zip(piece, stream))
            out += produced
            register = piece if deciphering else produced
            if len(register) < 16:
                break
        return bytes(out)

    def encrypt(self, data):
        return self._run(data, False)

    def decrypt(self, data):
        return self._run(data, True)


def rc4(key, data):
    state = list(range(256))
    j = 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) % 256
        state[i], state[j] = state[j], state[i]
    out = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) % 256
        j = (j + state[i]) % 256
        state[i], state[j] = state[j], state[i]
        out.append(byte ^ state[(state[i] + state[j]) % 256])
    return bytes(out)


# ----------------------------------------------------------------- codec

SCALARS = {"u8": "<B", "i8": "<b", "bool": "<?", "i16": "<h", "u16": "<H",
           "i32": "<i", "u32": "<I", "i64": "<q"}


def put_text(raw):
    n = len(raw)
    if n <= 254:
        head = struct.pack("<B", n)
    elif n <= 65533:
        head = struct.pack("<BH", 255, n)
    else:
        head = struct.pack("<BHI", 255, 65535, n)
    return head + raw


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def left(self):
        return len(self.data) - self.at

    def take(self, n):
        if n < 0 or self.left() < n:
            raise Malformed("read past the body")
        piece = self.data[self.at:self.at + n]
        self.at += n
        return piece

    def scalar(self, kind):
        fmt = SCALARS[kind]
        return struct.unpack(fmt, self.take(struct.calcsize(fmt)))[0]

    def text(self, limit):
        n = self.scalar("u8")
        if n == 255:
            n = self.scalar("u16")
            if n == 65535:
                n = self.scalar("u32")
        if n > limit:
            raise Malformed("text of %d bytes over %d" % (n, limit))
        return self.take(n)


def text_of(raw):
    return raw.decode("gb18030", errors="replace")


def raw_of(value):
    if isinstance(value, bytes):
        return value
    return str(value).encode("gb18030")


def bytes_of(value, width=None):
    raw = bytes.fromhex(value) if isinstance(value, str) else bytes(value or b"")
    if width is not None:
        raw = (raw + bytes(width))[:width]
    return raw


# A field is (name, kind); kinds: a scalar, ("str", N), ("bytes", N),
# ("blob", count kind, limit), ("rec", fields), ("block", fields),
# ("list", count kind, limit, fields), ("if", test, kind),
# ("more", fields) for a tail read only while bytes remain.

MSGBOX = [("first", "u8"), ("title", ("str", 100)), ("text", ("str", 250)),
          ("value1", "u32"), ("value2", "u8"), ("value3", "u32"),
          ("text2", ("str", 100)), ("last", "u8")]
MSGBOX_DEFAULTS = {"title": "系统提示", "value1": 48, "value2": 10, "last": 2}

PLAYER_PLUS = [("userId", ("str", 50)), ("ptId", ("str", 50)), ("ptNumId", ("str", 50)),
               ("nickname", ("str", 20)), ("text", ("str", 200)), ("sex", "u8"),
               ("vip", "i32"), ("head", "i32"), ("right", "i32"), ("value4", "i32"),
               ("value5", "u32"), ("value6", "i32"), ("value7", "i32"), ("value8", "i32"),
               ("tail", ("more", [("extra", ("blob", "u8", 35))]))]

FILE_ENTRY = [("digest", ("bytes", 16)), ("size", "u32"), ("value", "u32"),
              ("value16", "i16"), ("name", ("str", 259))]

RECORDS = {
    1: ("EncryptVer", [("version", "u32")]),
    2: ("CheckAct", [("value", "i16")]),
    11: ("ReqKey", []),
    12: ("RespKey", [("key", ("blob", "u8", 32))]),
    101: ("PopupMsgBox", MSGBOX),
    107: ("ChatMsg", [("kind", "u8"), ("a", "u32"), ("b", "u32"), ("c", "u32"),
                      ("text", ("str", 500))]),
    113: ("ReqCheckClientVer", [("version", "u32")]),
    118: ("ReportSRSErr", [("kind", "u8"), ("code", "i16")]),
    11079: ("CheckAct", [("value", "i16")]),
    PLAYERDATA_COMMAND: ("PlayerData", [
        ("first", "i32"), ("flag", "u8"), ("brandId", "i32"), ("numericId", "i32"),
        ("msgbox", ("if", lambda f: f.get("flag") == 1, ("rec", MSGBOX))),
        ("plus", ("block", PLAYER_PLUS)),
        ("tail", ("more", [
            ("areaTypeId", "i32"), ("limited", "i32"), ("protected", "i32"),
            ("usedTime", "i32"), ("usedDays", "i32"), ("level", "i32"),
            ("protectUrl", ("str", 254)), ("value1", "i32"), ("value2", "i32"),
            ("value3", "i64"), ("value4", "i32"), ("value5", "i32"), ("value6", "i32"),
            ("session", ("bytes", 16))]))]),
    LOGIN_COMMAND: ("LobbyPlayerConnect", [
        ("first", "i32"), ("second", "u8"), ("userKind", "u8"), ("brandId", "u32"),
        ("name", ("str", 50)), ("password", ("str", 50)), ("identifier", ("str", 201)),
        ("osVersion", "i32"), ("value1", "i64"), ("value2", "i64"), ("byte", "u8"),
        ("areaTypeId", "i32"), ("width", "i32"), ("height", "i32"), ("value3", "i32"),
        ("value4", "i32"), ("text1", ("str", 103)), ("lobbyVersion", "i32"),
        ("text2", ("str", 200)), ("signature", ("bytes", 16)), ("last", "i32")]),
    12025: ("ReqFileVer", [("first", "i32"), ("areaId", "i32"), ("areaTypeId", "i32")]),
    12026: ("RespFileVer", [("first", "i32"), ("index", "i32"),
                            ("entries", ("list", "i16", 50, FILE_ENTRY))]),
    12027: ("ReqFile", [("first", "i32"), ("index", "i32"), ("areaId", "i32"),
                        ("areaTypeId", "i32"), ("value16", "i16")]),
    12028: ("RespFile", [("first", "i32"), ("flag", "u8"), ("fileName", ("str", 259)),
                         ("count", "u32"), ("position", "u32"),
                         ("chunk", ("blob", "u32", 3000))]),
    12039: ("ReqLobbyPlayerLeave", [("first", "i32"), ("session", ("bytes", 16))]),
    12040: ("RespLobbyPlayerLeave", [("value", "i32")]),
}
RECORDS.update(room_records.records(MSGBOX))


def encode_fields(fields, values):
    out = bytearray()
    for name, kind in fields:
        out += encode_value(kind, values.get(name), values, name)
    return bytes(out)


def encode_value(kind, value, record, name=""):
    if isinstance(kind, str):
        return struct.pack(SCALARS[kind], sex_of(value) if name == "sex" else (value or 0))
    tag = kind[0]
    if tag == "str":
        return put_text(raw_of(value if value is not None else ""))
    if tag == "bytes":
        return bytes_of(value, kind[1])
    if tag == "blob":
        raw = bytes_of(value)
        return struct.pack(SCALARS[kind[1]], len(raw)) + raw
    if tag == "rec":
        values = dict(MSGBOX_DEFAULTS) if kind[1] is MSGBOX else {}
        values.update(value or {})
        return encode_fields(kind[1], values)
    if tag == "block":
        raw = encode_fields(kind[1], value) if value else b""
        return struct.pack("<H", len(raw)) + raw
    if tag == "list":
        entries = value or []
        out = struct.pack(SCALARS[kind[1]], len(entries))
        for entry in entries:
            out += encode_fields(kind[3], entry)
        return out
    if tag == "if":
        return encode_value(kind[2], value, record) if kind[1](record) else b""
    if tag == "more":
        # A writer writes every field; a script leaves a tail out with false.
        if value is False:
            return b""
        values = record if value in (None, True) else value
        return encode_fields(kind[1], values)
    raise ValueError(tag)


def sex_of(value):
    if isinstance(value, str) and len(value) == 1:
        return ord(value)
    return value or 0


def decode_fields(fields, reader):
    values = {}
    for name, kind in fields:
        decoded = decode_value(kind, reader, values)
        if isinstance(kind, tuple) and kind[0] == "more":
            values.update(decoded or {})
        elif decoded is not None:
            values[name] = decoded
    return values


def decode_value(kind, reader, record):
    if isinstance(kind, str):
        return reader.scalar(kind)
    tag = kind[0]
    if tag == "str":
        return text_of(reader.text(kind[1]))
    if tag == "bytes":
        return reader.take(kind[1]).hex()
    if tag == "blob":
        n = reader.scalar(kind[1])
        if n > kind[2]:
            raise Malformed("block of %d over %d" % (n, kind[2]))
        return reader.take(n).hex()
    if tag == "rec":
        return decode_fields(kind[1], reader)
    if tag == "block":
        n = reader.scalar("u16")
        if n > 1000:
            raise Malformed("block over 1000")
        raw = reader.take(n)
        return decode_fields(kind[1], Reader(raw)) if n else {}
    if tag == "list":
        n = reader.scalar(kind[1])
        if n > kind[2]:
            raise Malformed("count %d over %d" % (n, kind[2]))
        return [decode_fields(kind[3], reader) for _ in range(max(n, 0))]
    if tag == "if":
        return decode_value(kind[2], reader, record) if kind[1](record) else None
    if tag == "more":
        return decode_fields(kind[1], reader) if reader.left() > 0 else None
    raise ValueError(tag)


def encode(command, values):
    return encode_fields(RECORDS[command][1], values)


def decode(command, body):
    if command not in RECORDS:
        return {}
    return decode_fields(RECORDS[command][1], Reader(body))


def header(command, appid, length, long_form):
    if long_form or length == 0:
        return struct.pack("<HHHI", 0, length, command, appid)
    return struct.pack("<HHI", length, command, appid)


def login_signature(salt, name, height, identifier):
    block = put_text(salt) + put_text(name) + struct.pack("<i", height) + put_text(identifier)
    return hashlib.md5(block).digest()


# ------------------------------------------------------------ the relay

class Transcript:
    def __init__(self, path):
        self._lock = threading.Lock()
        self._file = open(path, "a", encoding="utf-8") if path else None
        self.bad = 0
        self.heartbeats = 0

    def write(self, **line):
        line["t"] = round(time.monotonic(), 3)
        with self._lock:
            if "bad" in line:
                self.bad += 1
            if self._file:
                self._file.write(json.dumps(line, ensure_ascii=False) + "\n")
                self._file.flush()


def hidden(fields):
    shown = {}
    for name, value in fields.items():
        if name in SECRET_FIELDS:
            shown[name] = "len %d" % (len(value) // 2 if name in ("session", "key", "signature")
                                      else len(value))
        elif isinstance(value, dict):
            shown[name] = hidden(value)
        else:
            shown[name] = value
    return shown


class Session(threading.Thread):
    def __init__(self, relay, conn, number):
        super().__init__(daemon=True)
        self.relay = relay
        self.conn = conn
        self.number = number
        self.cipher = AesCfb(relay.key, relay.iv)
        self.pending = bytearray()
        self.held = b""
        self.closed = False
        self.heartbeats = 0
        self.session_bytes = None
        self.identifier = None

    def log(self, **line):
        self.relay.transcript.write(conn=self.number, **line)

    def bad(self, why, **line):
        self.log(event="check", bad=why, **line)

    # Reading packets of the 8-byte form.
    def read_packet(self, deadline):
        while True:
            if len(self.pending) >= 8:
                length, command, appid = struct.unpack_from("<HHI", self.pending)
                if len(self.pending) >= 8 + length:
                    body = bytes(self.pending[8:8 + length])
                    del self.pending[:8 + length]
                    return command, appid, self.cipher.decrypt(body)
            left = deadline - time.monotonic()
            if left <= 0 or self.closed:
                return None
            self.conn.settimeout(min(left, 0.5))
            try:
                data = self.conn.recv(65536)
            except socket.timeout:
                continue
            except OSError:
                data = b""
            if not data:
                self.closed = True
                self.log(event="close", by="client")
                return None
            self.pending += data

    def next_packet(self, deadline, wanted=None):
        """The next packet that is not a heart beat (unless one is wanted)."""
        while True:
            packet = self.read_packet(deadline)
            if packet is None:
                return None
            command, appid, body = packet
            if command in HEARTBEATS and wanted not in HEARTBEATS:
                self.heartbeats += 1
                self.relay.transcript.heartbeats += 1
                self.log(event="heartbeat", cmd=command, count=self.heartbeats)
                if wanted == "heartbeat":
                    return packet
                continue
            return packet

    def write(self, data):
        try:
            self.conn.sendall(data)
        except OSError:
            self.closed = True

    def send_packet(self, command, body, appid, long_form, writes, with_next):
        name = RECORDS.get(command, ("raw",))[0]
        packet = header(command, appid, len(body), long_form) + self.cipher.encrypt(body)
        self.log(event="packet", dir="out", cmd=command, record=name, len=len(body),
                 form=10 if (long_form or not body) else 8)
        if with_next:
            self.held += packet
            return
        packet, self.held = self.held + packet, b""
        writes = max(1, min(writes, len(packet)))
        size = -(-len(packet) // writes)
        for start in range(0, len(packet), size):
            self.write(packet[start:start + size])
            if start + size < len(packet):
                time.sleep(0.15)

    def run(self):
        steps = self.relay.sessions[self.number] if self.number < len(self.relay.sessions) else None
        if steps is None:
            self.bad("unscripted connection")
            self.conn.close()
            return
        for index, step in enumerate(steps):
            if self.closed:
                if not step.get("expect_close"):
                    self.bad("closed before step %d" % index, step=index)
                    break
            if not self.step(index, step):
                break
        else:
            self.drain()
        self.finish()

    def drain(self):
        """After the script: count heart beats, mark anything else, until the
        client closes or the peer ends."""
        while not self.closed and not self.relay.stopping.is_set():
            packet = self.next_packet(time.monotonic() + 0.5)
            if packet is not None:
                self.bad("unscripted command %d" % packet[0], cmd=packet[0])

    def finish(self):
        try:
            self.conn.close()
        except OSError:
            pass

    def step(self, index, step):
        within = step.get("within", 10)
        deadline = time.monotonic() + within
        if "expect" in step:
            return self.expect(index, step, deadline)
        if "heartbeats" in step:
            while self.heartbeats < step["heartbeats"]:
                if self.next_packet(deadline, "heartbeat") is None:
                    self.bad("%d heart beats of %d" % (self.heartbeats, step["heartbeats"]),
                             step=index)
                    return False
            self.log(event="check", step=index, ok="heartbeats %d" % self.heartbeats)
            return True
        if "send" in step:
            command = step["send"]
            if "raw" in step:
                body = bytes.fromhex(step["raw"])
            else:
                body = encode(command, self.resolve(step.get("fields", {})))
            self.send_packet(command, body, step.get("appid", 0), step.get("long", False),
                             step.get("writes", 1), step.get("with_next", False))
            if command == SESSION_KEY_COMMAND and "raw" not in step:
                self.switch_key(bytes_of(step.get("fields", {}).get("key")))
            if command == PLAYERDATA_COMMAND:
                tail = step.get("fields", {})
                self.session_bytes = bytes_of(tail.get("session"), 16)
            return True
        if "send_file" in step:
            self.send_file(step)
            return True
        if "replay" in step:
            return replay.run(self, index, step, self.relay.script_dir)
        if "pause" in step:
            time.sleep(step["pause"])
            return True
        if step.get("close"):
            self.log(event="close", by="relay")
            self.finish()
            self.closed = True
            return False
        if step.get("expect_close"):
            while not self.closed:
                packet = self.next_packet(deadline)
                if packet is None and not self.closed:
                    self.bad("still open", step=index)
                    return False
                if packet is not None:
                    self.bad("unscripted command %d" % packet[0], cmd=packet[0])
            self.log(event="check", step=index, ok="closed")
            return False
        self.bad("unknown step", step=index)
        return False

    def switch_key(self, key):
        if len(key) in (16, 24, 32):
            self.cipher = AesCfb(key, self.relay.iv)
            self.log(event="key", length=len(key))

    def resolve(self, fields):
        """File-list entries that name a script file get its size and MD5."""
        for entry in fields.get("entries", []) or []:
            name = entry.pop("file", None)
            if name is not None:
                data = self.relay.files[name]
                entry.setdefault("size", len(data))
                entry.setdefault("digest", hashlib.md5(data).hexdigest())
        return fields

    def send_file(self, step):
        data = self.relay.files[step["send_file"]]
        if "chunks" in step:
            count = step["chunks"]
            size = -(-len(data) // count)
        else:
            size = step.get("chunk", 3000)
            count = max(1, -(-len(data) // size))
        for position in range(count):
            chunk = data[position * size:(position + 1) * size]
            if position == count - 1 and step.get("size_error"):
                chunk = chunk[:len(chunk) - step["size_error"]]
            fields = {"flag": 0, "fileName": step.get("fileName", "mobilegamelist.zip"),
                      "count": count, "position": position, "chunk": chunk.hex()}
            self.send_packet(12028, encode(12028, fields), step.get("appid", 0), False,
                             step.get("writes", 1), False)

    def expect(self, index, step, deadline):
        wanted = step["expect"]
        packet = self.next_packet(deadline, wanted)
        if packet is None:
            self.bad("no command %d within %s s" % (wanted, step.get("within", 10)), step=index)
            return False
        command, appid, body = packet
        try:
            fields = decode(command, body)
        except Malformed as error:
            self.bad("command %d malformed: %s" % (command, error), step=index, cmd=command)
            return False
        self.log(event="packet", dir="in", cmd=command, appid=appid, len=len(body),
                 record=RECORDS.get(command, ("?",))[0], fields=hidden(fields))
        problems = []
        if command != wanted:
            problems.append("expected %d, got %d" % (wanted, command))
        if "appid" in step and appid != step["appid"]:
            problems.append("app id %d, not %d" % (appid, step["appid"]))
        for name, value in step.get("fields", {}).items():
            if fields.get(name) != value:
                shown = "len %d" % len(str(fields.get(name))) if name in SECRET_FIELDS \
                    else fields.get(name)
                problems.append("%s is %r" % (name, shown))
        if command == LOGIN_COMMAND and command == wanted:
            problems += self.check_login(fields, step)
        if command == 12039 and self.session_bytes is not None \
                and bytes_of(fields.get("session")) != self.session_bytes:
            problems.append("session is not the login's")
        if problems:
            self.bad("; ".join(problems), step=index, cmd=command)
            return False
        self.log(event="check", step=index, cmd=command, ok="fields")
        return True

    def check_login(self, fields, step):
        problems = []
        identifier = fields["identifier"]
        try:
            mac = rc4(self.relay.key, bytes.fromhex(identifier))
        except ValueError:
            return ["device identifier is not hex"]
        if identifier != identifier.lower() or not mac or not all(32 < b < 127 for b in mac):
            problems.append("device identifier is not RC4 of a MAC text")
        if "mac" in step and mac != step["mac"].encode("ascii"):
            problems.append("device identifier of another MAC")
        expected = login_signature(self.relay.salt, raw_of(fields["name"]), fields["height"],
                                   identifier.encode("ascii"))
        if bytes_of(fields["signature"]) != expected:
            problems.append("signature does not match")
        self.identifier = identifier
        return problems


class Relay:
    def __init__(self, script, cipher, transcript, script_dir):
        self.key = bytes.fromhex(cipher["Key"])
        self.iv = bytes.fromhex(cipher["IV"])
        self.salt = cipher["LoginSalt"].encode("ascii")
        self.sessions = script.get("sessions", [])
        self.files = {}
        for name, spec in script.get("files", {}).items():
            if "path" in spec:
                with open(os.path.join(script_dir, spec["path"]), "rb") as source:
                    self.files[name] = source.read()
            else:
                self.files[name] = bytes((i * 7 + 3) % 251 for i in range(spec["size"]))
        self.transcript = transcript
        self.script_dir = script_dir
        self.stopping = threading.Event()

    def serve(self, listener, limit):
        listener.settimeout(0.5)
        number = 0
        end = time.monotonic() + limit
        while time.monotonic() < end:
            try:
                conn, _ = listener.accept()
            except socket.timeout:
                continue
            conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            self.transcript.write(event="accept", conn=number)
            Session(self, conn, number).start()
            number += 1
        self.stopping.set()


# ------------------------------------------------------------- self-test

NIST_PLAIN = bytes.fromhex(
    "6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710")
NIST_IV = bytes.fromhex("000102030405060708090a0b0c0d0e0f")
NIST_CFB128 = [  # SP 800-38A F.3.13, F.3.15, F.3.17
    ("2b7e151628aed2a6abf7158809cf4f3c",
     "3b3fd92eb72dad20333449f8e83cfb4a" "c8a64537a0b3a93fcde3cdad9f1ce58b"
     "26751f67a3cbb140b1808cf187a4f4df" "c04b05357c5d1c0eeac4c66f9ff7f2e6"),
    ("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "cdc80d6fddf18cab34c25909c99a4174" "67ce7f7f81173621961a2b70171d3d7a"
     "2e1e8a1dd59b88b1c8e60fed1efac4c9" "c05f9f9ca9834fa042ae8fba584b09ff"),
    ("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "dc7e84bfda79164b7ecd8486985d3860" "39ffed143b28b1c832113c6331e5407b"
     "df10132415e54b92a13ed0a8267ae2f9" "75a385741ab9cef82031623d55b1e471"),
]


def self_test():
    failures = []

    def check(what, ok):
        if not ok:
            failures.append(what)

    for key, cipher in NIST_CFB128:
        aes = AesCfb(bytes.fromhex(key), NIST_IV)
        check("CFB128 encrypt, %d-bit key" % (len(key) * 4),
              aes.encrypt(NIST_PLAIN) == bytes.fromhex(cipher))
        check("CFB128 decrypt, %d-bit key" % (len(key) * 4),
              aes.decrypt(bytes.fromhex(cipher)) == NIST_PLAIN)
        check("CFB128 partial block", aes.decrypt(bytes.fromhex(cipher)[:21]) == NIST_PLAIN[:21])
        check("CFB128 restarts per packet", aes.encrypt(NIST_PLAIN[:5]) == aes.encrypt(NIST_PLAIN[:5]))
    # RC4 test vector of RFC 6229 (key 0102030405, first 16 bytes).
    check("RC4", rc4(bytes.fromhex("0102030405"), bytes(16)).hex()
          == "b2396305f03dc027ccc3524a0a1118a8")
    check("MD5 of the signature block", login_signature(b"abcde", b"n", 640, b"ff")
          == hashlib.md5(b"\x05abcde\x01n\x80\x02\x00\x00\x02ff").digest())

    check("text forms", put_text(b"a" * 254)[:1] == b"\xfe"
          and put_text(b"a" * 255)[:3] == b"\xff\xff\x00"
          and put_text(b"a" * 65534)[:7] == b"\xff\xff\xff\xfe\xff\x00\x00")
    for n in (0, 254, 255, 65534):
        check("text of %d read back" % n, Reader(put_text(b"x" * n)).text(70000) == b"x" * n)
    check("EncryptVer bytes", encode(1, {"version": 1}) == b"\x01\x00\x00\x00")
    check("short header", header(12002, 7, 3, False) == b"\x03\x00\xe2\x2e\x07\x00\x00\x00")
    check("empty body in the long form", header(11, 0, 0, False) == b"\x00" * 2 + b"\x00\x00\x0b\x00" + b"\x00" * 4)

    samples = {
        12: {"key": "00" * 16},
        101: dict(MSGBOX_DEFAULTS, first=0, text="文字", value3=0, text2="", last=2),
        12002: {"first": 0, "flag": 1, "brandId": 1, "numericId": 42,
                "msgbox": dict(MSGBOX_DEFAULTS, first=0, text="不", value3=0, text2="", last=2),
                "plus": {"userId": "u", "ptId": "p", "ptNumId": "n", "nickname": "昵称",
                         "text": "", "sex": 49, "vip": 1, "head": 2, "right": 3, "value4": 0,
                         "value5": 0, "value6": 0, "value7": 0, "value8": 0, "extra": "0102"},
                "areaTypeId": 5, "limited": 0, "protected": 1, "usedTime": 2, "usedDays": 3,
                "level": 4, "protectUrl": "http://x", "value1": 0, "value2": 0, "value3": 0,
                "value4": 0, "value5": 0, "value6": 0, "session": "11" * 16},
        12026: {"first": 0, "index": 3, "entries": [
            {"digest": "22" * 16, "size": 7000, "value": 1, "value16": 2, "name": "mobilegamelist.zip"}]},
        12028: {"first": 0, "flag": 0, "fileName": "mobilegamelist.zip", "count": 3,
                "position": 2, "chunk": "abcd"},
        12013: {"first": 0, "second": 2, "userKind": 1, "brandId": 10, "name": "n",
                "password": "p", "identifier": "ab", "osVersion": 1200, "value1": 0,
                "value2": 0, "byte": 0, "areaTypeId": 1, "width": 960, "height": 640,
                "value3": 0, "value4": 0, "text1": "", "lobbyVersion": 5225140, "text2": "",
                "signature": "33" * 16, "last": 0},
    }
    for command, values in samples.items():
        check("%s read back" % RECORDS[command][0], decode(command, encode(command, values)) == values)
    short = encode(12002, {"flag": 0, "plus": None, "tail": False})
    check("PlayerData without a tail", decode(12002, short) == {"first": 0, "flag": 0, "brandId": 0,
                                                                "numericId": 0, "plus": {}})
    for command, body, why in ((12, b"\x21" + bytes(33), "key over 32"),
                               (12026, struct.pack("<iih", 0, 0, 51), "51 entries"),
                               (12002, encode(12002, {"flag": 0})[:-3], "a cut tail")):
        try:
            decode(command, body)
            check("malformed: " + why, False)
        except Malformed:
            pass
    replay.self_test(check)
    for what in failures:
        print("FAILED: " + what)
    print("self-test: %s" % ("ok" if not failures else "%d failed" % len(failures)))
    return 0 if not failures else 1


def main():
    parser = argparse.ArgumentParser(description="A scripted lobby relay on the loopback.")
    parser.add_argument("script", nargs="?")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--cipher", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                         "..", "..", "..", "assets",
                                                         "RelayCipher.json"))
    parser.add_argument("--transcript")
    parser.add_argument("--limit", type=float, default=300)
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.script:
        parser.error("a script is needed")
    with open(args.cipher, encoding="utf-8") as source:
        cipher = json.load(source)
    with open(args.script, encoding="utf-8") as source:
        script = json.load(source)
    transcript = Transcript(args.transcript)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", args.port))
    listener.listen(8)
    print("port %d" % listener.getsockname()[1], flush=True)
    relay = Relay(script, cipher, transcript, os.path.dirname(os.path.abspath(args.script)))
    try:
        relay.serve(listener, args.limit)
    except KeyboardInterrupt:
        pass
    finally:
        transcript.write(event="end", bad=transcript.bad, heartbeats=transcript.heartbeats)
    return 0 if transcript.bad == 0 else 1


def stop_on_term(*_):
    raise KeyboardInterrupt


if __name__ == "__main__":
    import signal
    signal.signal(signal.SIGTERM, stop_on_term)
    sys.exit(main())
