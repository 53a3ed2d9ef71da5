"""The table of a recorded hand, replayed by the relay peer.

A script step {"replay": "FILE.json", "appid": N, "within": SECONDS,
"skip": [TYPE, ...], "stray_appid": M} reads the recorder's file (the
single-player table's packets in order: {"to": "client" | "server", "type",
"body": hex}) and plays the server's side: each packet to the client goes
in its own 11200 under the room's app id; each packet the client sent is
waited for (within SECONDS each, default 20) as an 11201 and compared,
type and bytes, before the next packets to the client go out.

The types in "skip" are the client's packets of the single-player table
only (the robot strength: the online table sends its own as it is made,
before the table host gives it the network, so it never goes out): the
recorded ones are not waited for, and such 11201s are let pass. With "stray_appid", one 11200 under that other app id goes first: it
must never reach the table (the client drops it), so the replay goes on
as if it had not been sent.
"""
import json
import os
import struct
import time

TO_CLIENT = 11200
FROM_CLIENT = 11201
MOST_TABLE_BYTES = 3072


class Malformed(Exception):
    pass


def table_message(kind, body):
    """The body of an 11200: type, length, then the bytes."""
    if len(body) > MOST_TABLE_BYTES:
        raise Malformed("table packet %d of %d bytes over %d" % (kind, len(body), MOST_TABLE_BYTES))
    return struct.pack("<hh", kind, len(body)) + body


def read_table_message(body):
    """Type and bytes of an 11201; Malformed when its length does not hold."""
    if len(body) < 4:
        raise Malformed("table message of %d bytes" % len(body))
    kind, length = struct.unpack_from("<hh", body)
    if length < 0 or length > MOST_TABLE_BYTES or 4 + length != len(body):
        raise Malformed("table message length %d in %d bytes" % (length, len(body)))
    return kind, body[4:]


def load(path):
    with open(path, encoding="utf-8") as source:
        recorded = json.load(source)
    packets = [(p["to"] == "client", int(p["type"]), bytes.fromhex(p["body"]))
               for p in recorded["table"]]
    return recorded, packets


def expected(packets, skip):
    """The packets to play: the client's of skipped types left out."""
    return [p for p in packets if p[0] or p[1] not in skip]


def run(session, index, step, script_dir):
    """Plays the step on the session; False (with a bad check) on the first
    difference."""
    _, packets = load(os.path.join(script_dir, step["replay"]))
    appid = step["appid"]
    within = step.get("within", 20)
    skip = set(step.get("skip", []))
    stray = next(((kind, body) for to_client, kind, body in packets if to_client), None)
    if "stray_appid" in step and stray is not None:
        session.send_packet(TO_CLIENT, table_message(*stray), step["stray_appid"], False, 1, False)
    sent = compared = 0
    for number, (to_client, kind, body) in enumerate(expected(packets, skip)):
        if to_client:
            session.send_packet(TO_CLIENT, table_message(kind, body), appid, False, 1, False)
            sent += 1
            continue
        got = wait_for(session, skip, within)
        if got is None:
            session.bad("no table packet %d (recorded %d) within %s s" % (kind, number, within),
                        step=index)
            return False
        if got != (kind, body):
            session.bad("table packet %d: %d %s, recorded %d %s"
                        % (number, got[0], got[1].hex(), kind, body.hex()), step=index)
            return False
        compared += 1
    session.log(event="check", step=index, ok="replay %d sent, %d compared" % (sent, compared))
    return True


def wait_for(session, skip, within):
    """The next table packet of the client not of a skipped type."""
    deadline = time.monotonic() + within
    while True:
        packet = session.next_packet(deadline, FROM_CLIENT)
        if packet is None:
            return None
        command, appid, body = packet
        if command != FROM_CLIENT:
            session.bad("command %d in the table's replay" % command, cmd=command)
            continue
        try:
            kind, data = read_table_message(body)
        except Malformed as error:
            session.bad(str(error), cmd=command)
            continue
        session.log(event="packet", dir="in", cmd=command, appid=appid, len=len(body), type=kind,
                    body=data.hex())
        if kind in skip:
            continue
        return kind, data


def self_test(check):
    """Checks of the table message codec and the plan."""
    body = table_message(539, b"\x00\x15")
    check("table message bytes", body == b"\x1b\x02\x02\x00\x00\x15")
    check("table message read back", read_table_message(body) == (539, b"\x00\x15"))
    for what, raw in (("short", b"\x01\x00"), ("cut", b"\x1b\x02\x05\x00\x00"),
                      ("over 3072", struct.pack("<hh", 1, 3073) + bytes(3073))):
        try:
            read_table_message(raw)
            check("malformed table message: " + what, False)
        except Malformed:
            pass
    try:
        table_message(1, bytes(MOST_TABLE_BYTES + 1))
        check("an overlong table packet is refused", False)
    except Malformed:
        pass
    recorded = [(False, 554, b"\x0a"), (True, 5, b"\x01"), (False, 554, b"\x03"),
                (False, 539, b"\x00\x15"), (True, 1026, b"")]
    check("plan skips the single-player packets",
          expected(recorded, {554}) == [recorded[1], recorded[3], recorded[4]])
