#!/usr/bin/python3
"""A loopback stand-in for the game's web services.

Usage: web_peer.py SETTINGS.json
Listens on 127.0.0.1 at a free port, prints "port <n>" on its first line and
serves until it is killed. SETTINGS.json holds the salts and secrets the
services share with the client; the peer checks every signed request with
them on its own.

Control (JSON bodies):
  POST /_script  {"path": "/p", "body": "...", "status": 200, "delay": 0,
                  "drop": false}   answers for requests of that path (the
                  query not included) from now on; "body64" gives bytes,
                  "zip": [[name, text], ...] a zip archive of those entries
                  in that order (names as given, unchecked); "nolength":
                  true sends no Content-Length and ends by closing; "pace":
                  [bytes, seconds] sends the body in pieces of that size,
                  pausing between them
  POST /_reset   forgets the script and the recorded requests
  GET  /_requests  the recorded requests, oldest first, each
                  {"method", "path", "query", "form", "headers", "body",
                   "check", "decoded"}: query and form decoded the standard
                  way; check "ok", "bad: <why>" or "" for a request of no
                  known scheme; decoded the texts a scheme carries inside
Anything unscripted is answered 200 with "{}".
"""
import base64
import hashlib
import http.server
import io
import json
import sys
import threading
import time
import urllib.parse
import zipfile

SETTINGS = {}
SCRIPT = {}
RECORDS = []
LOCK = threading.Lock()
SEPARATOR = "=|=|="


def md5(text):
    return hashlib.md5(text.encode("utf-8") if isinstance(text, str) else text).hexdigest()


def percent(text):
    """The services' percent-encoding: letters, digits, "-._" stay, a blank
    is "+", every other byte %XX."""
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c.isascii() and (c.isalnum() or c in "-._"):
            out.append(c)
        elif c == " ":
            out.append("+")
        else:
            out.append("%%%02X" % byte)
    return "".join(out)


def unscramble(args, secret):
    data = base64.b64decode(args)
    key = secret.encode("ascii")
    return bytes((b - key[i % len(key)]) % 256 for i, b in enumerate(data)).decode("utf-8")


def check_signed(form, decoded):
    for name in ("QuickRegisterSecret", "UserInfoSecret"):
        secret = SETTINGS.get(name, "")
        signed = "appid=1|args=%s|token=%s|" % (percent(form["args"]), form["token"])
        if md5(signed + secret) == form.get("signature"):
            decoded["secret"] = name
            decoded["json"] = unscramble(form["args"], secret)
            if form.get("appid") != "1":
                return "bad: appid"
            if len(form["token"]) != 32:
                return "bad: token length"
            return "ok"
    return "bad: signature"


def check_register(form, decoded):
    info = form["register_info"]
    decoded["json"] = info
    salt = SETTINGS["CheckUseridSalt"] if form.get("method") == "CheckUserid" else SETTINGS["RegisterSalt"]
    return "ok" if md5(info + salt) == form.get("md5key") else "bad: md5key"


def order_first(key, brand):
    return md5(key + SETTINGS["StoreSalt"] + SEPARATOR + brand)


def check_store(form, decoded):
    method = form.get("method")
    if method == "NewProplist":
        ok = md5(form["storekey"] + SETTINGS["StoreSalt"]) == form.get("remark")
        return "ok" if ok else "bad: remark"
    data = base64.b64decode(form.get("datastr", "")).decode("utf-8")
    decoded["data"] = data
    parts = data.split("|")
    key = form.get("productkey", "")
    if method in ("SubmitLog", "getCnf"):
        expected = md5(order_first(key, parts[0]) + parts[1])
    elif method == "DelLog":
        expected = md5(order_first(key, parts[0]) + parts[3])
    elif method == "NewCharge":
        receipt = json.loads(base64.b64decode(form["receipt"]).decode("utf-8"))
        decoded["receipt"] = receipt
        first = md5(key + SETTINGS["StoreSalt"] + SEPARATOR + parts[0] + SEPARATOR + parts[1] + SEPARATOR + parts[3])
        expected = md5(first + parts[4])
    else:
        return "bad: method"
    return "ok" if expected == form.get("remark") else "bad: remark"


def check_nickname(path, query):
    salt = SETTINGS["NicknameFamily1Salt"] if path.startswith("/srvcenter") else SETTINGS["NicknameFamily2Salt"]
    expected = md5(query["vkid"] + query["vkpt"] + percent(query["name"]) + salt)
    return "ok" if expected == query.get("vkey") else "bad: vkey"


# The signed members of each log kind, in the order of its signature; the
# query names are those of the test templates.
LOG_SIGNATURES = {
    "L.I.1": "gumcdsvopn",
    "L.U.1": "gbiu",
    "C.N.1": "gbuc",
    "C.V.1": "gbucpv",
    "FB.C.1": "gbluyxpdn",
}


def check_log(query):
    text = "".join(query.get(name, "") for name in LOG_SIGNATURES[query["t"]])
    return "ok" if md5(text + SETTINGS["LogSalt"]) == query.get("k") else "bad: log signature"


def check_exchange(query):
    expected = md5("%s-%s-%s" % (query["b"], query["n"], SETTINGS["PrizeKey"]))
    return "ok" if expected == query.get("key") else "bad: exchange key"


def check_resource(form, decoded):
    data = base64.b64decode(form["datastr"]).decode("utf-8")
    decoded["data"] = data
    keyword, channel, version, brand, game, numeric = data.split("|")[:6]
    first = md5(SEPARATOR.join([keyword, brand, channel, version, game]))
    expected = md5(first + numeric + SETTINGS["ResourceSalt"])
    return "ok" if expected == form.get("remark") else "bad: remark"


def check_task(form):
    """The novice-task reward: the MAC as sent (the form decodes it) with the
    task salt after it."""
    return "ok" if md5(form["imei"] + SETTINGS["TaskSalt"]) == form.get("md5") else "bad: md5"


def check_report(query):
    """The play-time report of the second brand: user and session, each
    percent-encoded as sent, joined by "|"."""
    expected = md5(percent(query["u"]) + "|" + percent(query["s"]))
    return "ok" if expected == query.get("k") else "bad: report signature"


def check(path, query, form, decoded):
    try:
        if {"gameid", "numid", "imei", "md5"} <= form.keys():
            return check_task(form)
        if path == "/send" and "k" in query:
            return check_report(query)
        if query.get("t") in LOG_SIGNATURES:
            return check_log(query)
        if "key" in query and "telephone" in query:
            return check_exchange(query)
        if form.get("method") in ("GetResources", "UserDownLoad"):
            return check_resource(form, decoded)
        if {"args", "token", "signature"} <= form.keys():
            return check_signed(form, decoded)
        if "register_info" in form:
            return check_register(form, decoded)
        if "method" in form and "remark" in form:
            return check_store(form, decoded)
        if "vkey" in query and "vkid" in query:
            return check_nickname(path, query)
    except (KeyError, IndexError, ValueError) as error:
        return "bad: %s" % error
    return ""


def zipped(entries):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, text in entries:
            info = zipfile.ZipInfo()
            info.filename = name  # set after construction: kept exactly as given
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text)
    return out.getvalue()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def answer(self, status, body, length=True, pace=None):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        if length:
            self.send_header("Content-Length", str(len(body)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        piece, seconds = pace if pace else (max(len(body), 1), 0)
        try:
            for start in range(0, len(body), piece):
                self.wfile.write(body[start:start + piece])
                self.wfile.flush()
                if seconds and start + piece < len(body):
                    time.sleep(seconds)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True

    def control(self, path, body):
        global RECORDS
        if path == "/_script":
            entry = json.loads(body)
            with LOCK:
                SCRIPT[entry["path"]] = entry
            return self.answer(200, b"ok")
        if path == "/_reset":
            with LOCK:
                SCRIPT.clear()
                RECORDS = []
            return self.answer(200, b"ok")
        if path == "/_requests":
            with LOCK:
                text = json.dumps(RECORDS, ensure_ascii=False)
            return self.answer(200, text.encode("utf-8"))
        return self.answer(404, b"no such control")

    def serve(self, method):
        length = int(self.headers.get("Content-Length", "0") or "0")
        raw = self.rfile.read(length) if length else b""
        address = urllib.parse.urlsplit(self.path)
        if address.path.startswith("/_"):
            return self.control(address.path, raw)
        text = raw.decode("utf-8", "replace")
        query = dict(urllib.parse.parse_qsl(address.query, keep_blank_values=True))
        form = dict(urllib.parse.parse_qsl(text, keep_blank_values=True)) if method == "POST" else {}
        decoded = {}
        record = {
            "method": method,
            "path": address.path,
            "query": query,
            "form": form,
            "headers": [[k, v] for k, v in self.headers.items()],
            "body": text,
            "check": check(address.path, query, form, decoded),
            "decoded": decoded,
        }
        with LOCK:
            RECORDS.append(record)
            entry = SCRIPT.get(address.path)
        if entry is None:
            return self.answer(200, b"{}")
        time.sleep(entry.get("delay", 0))
        if entry.get("drop"):
            self.close_connection = True
            self.connection.close()
            return None
        if "zip" in entry:
            body = zipped(entry["zip"])
        elif "body64" in entry:
            body = base64.b64decode(entry["body64"])
        else:
            body = entry.get("body", "").encode("utf-8")
        return self.answer(entry.get("status", 200), body, not entry.get("nolength"), entry.get("pace"))

    def do_GET(self):
        self.serve("GET")

    def do_POST(self):
        self.serve("POST")

    def log_message(self, format, *args):
        pass


def main():
    with open(sys.argv[1], encoding="utf-8") as settings:
        SETTINGS.update(json.load(settings))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
