#!/usr/bin/python3
"""The scripted peers of the default run, on the client's shipped loopback
addresses: the lobby relay (relay/relay.py) and the web services
(web_peer.py), with a demo script.

Usage: demo_peers.py [--relay-port N] [--web-port N] DIR
Writes into DIR the relay's script and game list and the client's web
service settings and lobby data (the shipped ones, every service host and
address at the web peer),
starts both peers and prints "port <relay port>" once both listen (a port
of 0 takes a free one; the web port must be given); a port that is taken
ends it at once with "busy <port>" (neither peer then runs). It serves
until it is killed or the process that started it ends, and ends its relay
with it.

The demo: the guest registration hands out one guest account, the log
requests are answered with an announcement; the relay
takes any login, sends a game list of the single-player group and one
online group with a room, answers the profile and the room counts, and
keeps taking later connections the same way. Nothing is checked: the
peers only answer.
"""
import argparse
import http.server
import json
import os
import signal
import subprocess
import sys
import threading
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import web_peer  # noqa: E402

# The shipped keyword; version 0.0.0 applies to every bundle version.
MATCH = 'keyword="mistharbor" version="0.0.0"'
ROOM = 12
ANNOUNCEMENT = "欢迎来到演示大厅：单机组随时开局，联网组有一间新手房。"
# One connection per login; a run logs in again after a lost link.
SESSIONS = 8


def gb(text):
    return text.encode("gb18030")


def game_list():
    """The single-player group (kind 0) and an online group with one room."""
    xml = (b"<gamelist><srs " + MATCH.encode() + b'><server ip="127.0.0.1" port="8600"/></srs>'
           b"<site " + MATCH.encode() + b' autoid="1">'
           b'<group caption="' + gb("单机") + b'" groupid="1" kind="0" info="' + gb("单人练习") + b'"/>'
           b'<group caption="' + gb("联网") + b'" groupid="10" kind="1" info="' + gb("四人对战") + b'"/>'
           b"</site><game " + MATCH.encode() + b' gameid="1001">'
           b'<room caption="' + gb("新手房") + b'" id="%d" roomid="%d" group="10" maxplayers="4"/>' % (ROOM, ROOM) +
           b"</game></gamelist>")
    return zlib.compress(xml)


def relay_session():
    return [
        {"expect": 1},
        {"send": 1, "fields": {"version": 1}},
        {"expect": 11},
        {"send": 12, "fields": {"key": "00112233445566778899aabbccddeeff"}},
        # The player may take a while at the login panel.
        {"expect": 12013, "within": 86400},
        {"send": 12002, "appid": 4100, "fields": {
            "flag": 0, "brandId": 1, "numericId": 90001,
            "plus": {"userId": "guest01", "ptId": "pt-guest", "ptNumId": "1", "nickname": "游客",
                     "sex": "1", "vip": 0, "head": 1, "right": 0},
            "areaTypeId": 3, "protectUrl": "http://127.0.0.1/protect",
            "session": "0123456789abcdef0123456789abcdef"}},
        {"expect": 12025},
        {"send": 12026, "fields": {"index": 4, "entries": [
            {"file": "gamelist", "name": "mobilegamelist.zip", "value16": 9}]}},
        {"expect": 12027},
        {"send_file": "gamelist"},
        {"expect": 12005},
        {"send": 12006, "fields": {"flag": 0, "brandId": 1, "numericId": 90001, "score": 1000,
                                   "scoreII": 1000, "wins": 0, "losses": 0, "draws": 0,
                                   "escapes": 0}},
        {"expect": 12044},
        {"send": 12045, "fields": {"flag": 0, "rooms": [{"id": ROOM, "players": 3}]}},
    ]


def announcement():
    """The announcement the lobby's log request is answered with, behind
    the service's three-byte prefix (a UTF-8 byte order mark) that the
    lobby skips."""
    return json.dumps({"code": 0, "content": [{"tip": "\ufeff" + ANNOUNCEMENT}]}, ensure_ascii=False)


def guest_account():
    """The guest registration's answer: one account for every request."""
    account = {"pt_userid": "guest01", "pt_pwd": "demo-guest-key", "yk_numid": "1"}
    return json.dumps({"code": 0, "message": "ok", "data": {"account": account}})


def write_relay_script(folder):
    with open(os.path.join(folder, "gamelist.bin"), "wb") as out:
        out.write(game_list())
    script = {"files": {"gamelist": {"path": "gamelist.bin"}},
              "sessions": [relay_session() for _ in range(SESSIONS)]}
    path = os.path.join(folder, "demo_relay.json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(script, out, ensure_ascii=False)
    return path


SETTINGS = os.path.join(HERE, "..", "..", "assets", "WebServices.json")
LOBBY_DATA = os.path.join(HERE, "..", "..", "assets", "LobbyData.json")
SHIPPED_WEB_PORT = 8700
HOSTS = ("AccountServiceUrl", "RegisterServiceUrl", "NicknameFamily1Url", "NicknameFamily2Url",
         "PushServiceUrl", "GeocodingServiceUrl", "TaskServiceUrl")


def write_client_settings(folder, port):
    """The shipped settings with every service host at the web peer; the
    guest registration's address is the shipped lobby data's."""
    with open(SETTINGS, encoding="utf-8") as source:
        settings = json.load(source)
    host = "http://127.0.0.1:%d" % port
    for name in HOSTS:
        settings[name] = host
    settings["ExpectedQuickRegisterUrl"] = host + "/?c=reg&a=topt&datatype=json"
    with open(os.path.join(folder, "WebServices.json"), "w", encoding="utf-8") as out:
        json.dump(settings, out, indent=2, sort_keys=True)
    with open(LOBBY_DATA, encoding="utf-8") as source:
        lobby_data = source.read().replace("127.0.0.1:%d" % SHIPPED_WEB_PORT, "127.0.0.1:%d" % port)
    with open(os.path.join(folder, "LobbyData.json"), "w", encoding="utf-8") as out:
        out.write(lobby_data)


def start_web(port):
    with open(SETTINGS, encoding="utf-8") as source:
        web_peer.SETTINGS.update(json.load(source))
    web_peer.SCRIPT["/"] = {"body": guest_account()}
    web_peer.SCRIPT["/log"] = {"body": announcement()}
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), web_peer.Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_relay(port, script):
    relay = subprocess.Popen([sys.executable, os.path.join(HERE, "relay", "relay.py"), "--port", str(port),
                              "--limit", "86400", script],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = relay.stdout.readline()
    if not line.startswith("port "):
        relay.wait()
        return None, 0
    return relay, int(line.split()[1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--relay-port", type=int, default=8600)
    parser.add_argument("--web-port", type=int, default=SHIPPED_WEB_PORT)
    parser.add_argument("folder")
    options = parser.parse_args()
    os.makedirs(options.folder, exist_ok=True)
    script = write_relay_script(options.folder)
    write_client_settings(options.folder, options.web_port)
    try:
        web = start_web(options.web_port)
    except OSError:
        print("busy %d" % options.web_port, flush=True)
        return 1
    relay, relay_port = start_relay(options.relay_port, script)
    if relay is None:
        web.server_close()
        print("busy %d" % options.relay_port, flush=True)
        return 1
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    parent = os.getppid()
    print("port %d" % relay_port, flush=True)
    try:
        while not stop.wait(0.5) and os.getppid() == parent:
            pass
    except KeyboardInterrupt:
        pass
    relay.terminate()
    relay.wait()
    web.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
