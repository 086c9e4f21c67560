#!/usr/bin/env python3
"""Lays out the content scenes' canvases: a RectTransform, a label, a colour and a text style per widget (1280 x 720
landscape).

Run from the repository root; it rewrites content/scenes/*.json (and the missions' files it names) in their own
format. Only objects named here are touched; running it twice changes nothing more.

What it writes is recorded in content/layout.json, which `sitework check` reads back: a value changed by hand in a
scene since is reported there, and this script refuses to run over it (--overwrite puts its layout back)."""
import json
import sys

GREEN = [0.2, 0.62, 0.3, 1]
ORANGE = [0.9, 0.55, 0.1, 1]
RED = [0.78, 0.22, 0.18, 1]
BLUE = [0.2, 0.45, 0.8, 1]
GREY = [0.35, 0.38, 0.42, 1]
PURPLE = [0.55, 0.3, 0.7, 1]
PANEL = [0.08, 0.1, 0.14, 0.96]
STRIP = [0.05, 0.06, 0.08, 0.55]
GOLD = [1, 0.84, 0.3, 1]
HEADING = [1, 0.8, 0.25, 1]
HINT = [0.85, 0.9, 1, 1]

CORNERS = {"tl": (0, 1), "tc": (0.5, 1), "tr": (1, 1), "cl": (0, 0.5), "c": (0.5, 0.5), "cr": (1, 0.5),
           "bl": (0, 0), "bc": (0.5, 0), "br": (1, 0)}


def at(corner, x, y, w, h):
    """A widget of w x h whose corner (of its own and of its parent's rectangle) sits at x, y from that corner."""
    a = list(CORNERS[corner])
    return {"anchorMin": a, "anchorMax": a, "pivot": a, "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def span(x0, y0, x1, y1, w=0, h=0):
    """A widget stretched over a part of its parent's rectangle."""
    return {"anchorMin": [x0, y0], "anchorMax": [x1, y1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
            "sizeDelta": [w, h]}


RECORD = "content/layout.json"
FILES = {}  # file (under content/) -> object path -> what the script wrote there: the record
OWNED = {}  # object path -> what the script writes into it, in the file being laid out


def own(path, kind=None, fields=(), **keys):
    """Notes what the script writes at path: fields of a component, the active flag, a component it takes off
    ("without"), or where the object stands among its siblings ("first", "after", "last")."""
    entry = OWNED.setdefault(path, {})
    if kind is not None:
        entry.setdefault("components", {}).setdefault(kind, {}).update(dict.fromkeys(fields))
    for key, value in keys.items():
        if key == "without":
            entry.setdefault("without", []).append(value)
        else:
            entry[key] = value


def component(obj, kind):
    for c in obj.setdefault("components", []):
        if c["type"] == kind:
            return c
    c = {"type": kind}
    obj["components"].append(c)
    return c


def find(root, path):
    obj = root
    for name in path.split("/")[1:]:
        if name == ".":
            continue
        matches = [c for c in obj.get("children", []) if c["name"] == name]
        if len(matches) != 1:
            raise SystemExit("no single object " + path)
        obj = matches[0]
    return obj


def style(size, colour=None, align=None):
    """How a text looks: its height in canvas units, its colour, its alignment ("Left", "Center", "Right")."""
    fields = {"fontSize": size}
    if colour is not None:
        fields["color"] = colour
    if align is not None:
        fields["alignment"] = align
    return fields


def apply(obj, path, rect=None, label=None, colour=None, text=None, look=None):
    if rect is not None:
        fields = component(obj, "RectTransform").setdefault("fields", {})
        fields.update(rect)
        own(path, "RectTransform", rect)
    if colour is not None:
        component(obj, "Image").setdefault("fields", {})["color"] = colour
        own(path, "Image", ["color"])
    if label is not None:
        # A button's label: the text drawn over it.
        component(obj, "Text").setdefault("fields", {})["text"] = label
        own(path, "Text", ["text"])
    if text is not None:
        component(obj, "Text").setdefault("fields", {}).setdefault("text", text)
    if look is not None:
        if not any(c["type"] == "Text" for c in obj.get("components", [])):
            raise SystemExit("a text style for " + obj["name"] + ", which has no Text")
        component(obj, "Text").setdefault("fields", {}).update(look)
        own(path, "Text", look)


def child(obj, path, name, **spec):
    """A widget child of its own, made when missing."""
    children = obj.setdefault("children", [])
    found = [c for c in children if c["name"] == name]
    made = found[0] if found else {"name": name, "layer": "UI"}
    if not found:
        children.append(made)
    apply(made, path + "/" + name, **spec)
    return made


def label_looks(obj, path):
    """A button's label sized for its button: big buttons speak up, and a word is never wider than its button
    (a letter of the typeface is about 0.7 of its height wide)."""
    kinds = {c["type"]: c for c in obj.get("components", [])}
    if "Button" in kinds and "Text" in kinds and "RectTransform" in kinds:
        width, height = kinds["RectTransform"].get("fields", {}).get("sizeDelta", [200, 60])
        text = kinds["Text"].setdefault("fields", {})
        longest = max([len(word) for word in text.get("text", "").split()] + [1])
        fits = (width - 16) / (0.7 * longest) if width > 0 else 44
        text["fontSize"] = max(18, min(44, round(height * 0.4), int(fits)))
        own(path, "Text", ["fontSize"])
    for c in obj.get("children", []):
        label_looks(c, path + "/" + c["name"])


def title(obj, path, words, rect=None):
    """A heading at the top of a panel, as a child of its own named Title."""
    children = obj.setdefault("children", [])
    heads = [c for c in children if c["name"] == "Title"]
    head = heads[0] if heads else {"name": "Title", "layer": "UI"}
    if not heads:
        children.append(head)
    apply(head, path + "/Title", rect or at("tc", 0, -14, 560, 50), label=words, look=style(36, HEADING))


def drop(obj, path, kind):
    """Takes a component off a widget (a text that moved to a child of its own)."""
    obj["components"] = [c for c in obj.get("components", []) if c["type"] != kind]
    own(path, without=kind)


def write(path, data):
    with open(path, "w") as out:
        out.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def show_with(roots, owners):
    """Widgets a mission owns: hidden at the start, shown by a ShowWhileActive on each mission that uses them (the
    mission's own file, under content/missions/; a mission built from another has it from there)."""
    for mission, widgets in owners.items():
        path = "content/missions/" + mission + ".json"
        owner = json.load(open(path))
        component(owner, "ShowWhileActive").setdefault("fields", {})["objects"] = widgets
        write(path, owner)
        FILES["missions/" + mission + ".json"] = {".": {"components": {"ShowWhileActive": {"objects": widgets}}}}
        for widget in widgets:
            find(roots[widget.partition("/")[0]], widget)["active"] = False
            own(widget, active=False)


def object_at(data, path):
    """The object at a path of names and the list it stands in: from a scene's roots, or from an object file's
    own object (".")."""
    names = path.split("/")
    obj, siblings = (data, None) if names[0] == "." else (None, data.get("objects"))
    for name in names[1:] if names[0] == "." else names:
        if obj is not None:
            siblings = obj.get("children")
        obj = next((c for c in siblings or [] if c.get("name") == name), None)
        if obj is None:
            return None, None
    return obj, siblings


def recorded(data, owned):
    """What the script wrote, read back from the laid-out file."""
    entries = {}
    for path, entry in owned.items():
        obj, _ = object_at(data, path)
        out = {k: v for k, v in entry.items() if k != "components"}
        if "active" in entry:
            out["active"] = obj.get("active", True)
        kinds = {c["type"]: c.get("fields", {}) for c in reversed(obj.get("components", []))}
        comps = {kind: {f: kinds[kind][f] for f in fields} for kind, fields in entry.get("components", {}).items()}
        if comps:
            out["components"] = comps
        entries[path] = out
    return entries


def hand_edits():
    """Each value the last run wrote that a file no longer holds: an edit this run would overwrite."""
    try:
        record = json.load(open(RECORD))
    except FileNotFoundError:
        return []
    edits = []
    for name, objects in record["files"].items():
        data = json.load(open("content/" + name))
        for path, wrote in objects.items():
            where = "content/" + name + ": object \"" + path + "\""
            obj, siblings = object_at(data, path)
            if obj is None:
                edits.append(where + ": missing")
                continue
            if "active" in wrote and obj.get("active", True) != wrote["active"]:
                edits.append(where + ": \"active\"")
            kinds = {c.get("type"): c.get("fields", {}) for c in reversed(obj.get("components", []))}
            for kind, fields in wrote.get("components", {}).items():
                edits += [where + ": component " + kind + ": field \"" + f + "\"" for f, v in fields.items()
                          if kinds.get(kind, {}).get(f) != v]
            edits += [where + ": has a " + kind for kind in wrote.get("without", []) if kind in kinds]
            names = [c.get("name") for c in siblings or []]
            at = next((i for i, c in enumerate(siblings or []) if c is obj), 0)
            if (wrote.get("first") and at != 0 or wrote.get("last") and at != len(names) - 1
                    or "after" in wrote and (at == 0 or names[at - 1] != wrote["after"])):
                edits.append(where + ": moved")
    return edits


def lay(scene, layout, canvases=(), first=None, last=(), early=(), create=(), owners=None):
    """canvases: objects drawn as canvases of their own; first: the object drawn before every other one; last:
    widgets drawn after their siblings, in this order (so they lie on top); early: (widget, sibling) pairs, the
    widget moved to just after the sibling (so it lies under the ones that follow); create: root canvases made
    when the scene has none."""
    global OWNED
    OWNED = {}
    path = "content/scenes/" + scene + ".json"
    data = json.load(open(path))
    for name in create:
        if not any(o["name"] == name for o in data["objects"]):
            data["objects"].append({"name": name, "layer": "UI", "components": [{"type": "Canvas"}]})
    if first:
        data["objects"].sort(key=lambda o: o["name"] != first)
        own(first, first=True)
    roots = {o["name"]: o for o in data["objects"]}
    for where, spec in layout:
        root, _, rest = where.partition("/")
        obj = find(roots[root], where)
        spec = dict(spec)
        heading = spec.pop("title", None)
        made = spec.pop("children", {})
        for kind in spec.pop("drop", ()):
            drop(obj, where, kind)
        apply(obj, where, **spec)
        if heading:
            title(obj, where, heading)
        for name, child_spec in made.items():
            child(obj, where, name, **child_spec)
    show_with(roots, owners or {})
    # Button labels sized for their buttons, then the looks asked for by name over them.
    for obj in data["objects"]:
        label_looks(obj, obj["name"])
    for where, spec in layout:
        if "look" in spec:
            apply(find(roots[where.partition("/")[0]], where), where, look=spec["look"])
    for where in canvases:
        component(find(roots[where.partition("/")[0]], where), "Canvas")
    for where, sibling in early:
        parent = find(roots[where.partition("/")[0]], where.rpartition("/")[0])
        moved = find(roots[where.partition("/")[0]], where)
        parent["children"].remove(moved)
        names = [c["name"] for c in parent["children"]]
        parent["children"].insert(names.index(sibling) + 1, moved)
        own(where, after=sibling)
    for i, where in enumerate(last):
        parent = find(roots[where.partition("/")[0]], where.rpartition("/")[0])
        moved = find(roots[where.partition("/")[0]], where)
        parent["children"].remove(moved)
        parent["children"].append(moved)
        if i > 0:
            own(where, after=last[i - 1].rpartition("/")[2])
    if last:
        own(last[-1], last=True)
    write(path, data)
    FILES["scenes/" + scene + ".json"] = recorded(data, OWNED)


def dialog(w=620, h=340):
    return at("c", 0, 0, w, h)


def row(i, n, y=20, w=170, h=70, gap=20):
    """Button i of n in a row centred along a panel's bottom."""
    total = n * w + (n - 1) * gap
    return at("bl", 0, y, w, h) | {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0, 0],
                                    "anchoredPosition": [-total / 2 + i * (w + gap), y]}


edits = hand_edits()
if edits and "--overwrite" not in sys.argv[1:]:
    sys.exit("These were changed by hand since scripts/layout-ui.py last wrote them:\n  " + "\n  ".join(edits) +
             "\nPut the change in scripts/layout-ui.py, or run it with --overwrite to put its layout back.")

# ---------------------------------------------------------------- main menu
lay("MainMenu", [
    ("Canvas", dict(title="SITEWORK")),
    ("Canvas/Title", dict(rect=at("tc", 0, -16, 640, 92), look=style(72, HEADING))),
    ("Canvas/Cash", dict(rect=at("tr", -20, -20, 240, 56), colour=STRIP, look=style(28, GOLD))),
    ("Canvas/Play", dict(rect=at("bc", 0, 50, 320, 96), label="PLAY", colour=GREEN)),
    ("Canvas/Video", dict(rect=at("br", -20, 20, 260, 64), label="Free cash video", colour=PURPLE)),
    ("Canvas/Like", dict(rect=at("bl", 20, 20, 150, 64), label="Rate us", colour=BLUE)),
    ("Canvas/MoreApps", dict(rect=at("bl", 180, 20, 170, 64), label="More games", colour=BLUE)),
    ("Canvas/Exit", dict(rect=at("tl", 20, -20, 120, 56), label="Exit", colour=RED)),
    ("Canvas/ShopButton", dict(rect=at("tl", 150, -20, 120, 56), label="Shop", colour=PURPLE)),
    ("Canvas/OffersButton", dict(rect=at("tl", 280, -20, 140, 56), label="Offers", colour=PURPLE)),
    ("Canvas/DailyButton", dict(rect=at("tl", 20, -86, 200, 56), label="Daily reward", colour=ORANGE)),
    ("Canvas/Loading", dict(rect=span(0, 0, 1, 1), colour=[0, 0, 0, 0.8], label="Loading...", look=style(40))),
    ("Canvas/ExitDialog", dict(rect=dialog(520, 260), colour=PANEL, title="Leave the game?")),
    ("Canvas/ExitDialog/Yes", dict(rect=row(0, 2, w=200), label="Yes", colour=RED)),
    ("Canvas/ExitDialog/No", dict(rect=row(1, 2, w=200), label="No", colour=GREY)),
    ("Canvas/RateDialog", dict(rect=dialog(520, 260), colour=PANEL, title="Enjoying the game?")),
    ("Canvas/RateDialog/Like", dict(rect=row(0, 2, w=200), label="Rate us", colour=GREEN)),
    ("Canvas/RateDialog/Later", dict(rect=row(1, 2, w=200), label="Later", colour=GREY)),
    ("Canvas/Privacy", dict(rect=dialog(640, 360), colour=PANEL, title="Privacy", children={
        "Message": dict(rect=at("tc", 0, -72, 560, 56), text="Please read the privacy policy and accept it to play.",
                        look=style(22, HINT))})),
    ("Canvas/Privacy/Link", dict(rect=at("c", 0, 20, 360, 60), label="Read the privacy policy", colour=GREY)),
    ("Canvas/Privacy/Accept", dict(rect=row(0, 2, w=220), label="Accept", colour=GREEN)),
    ("Canvas/Privacy/Decline", dict(rect=row(1, 2, w=220), label="Decline", colour=GREY)),
    ("Canvas/Settings", dict(rect=at("tr", -20, -96, 300, 290), colour=PANEL, title="Settings")),
    ("Canvas/Settings/Low", dict(rect=at("tl", 15, -70, 85, 56), label="Low", colour=GREY)),
    ("Canvas/Settings/Low/Tick", dict(rect=at("br", -4, 4, 16, 16), colour=GREEN)),
    ("Canvas/Settings/Medium", dict(rect=at("tc", 0, -70, 85, 56), label="Mid", colour=GREY)),
    ("Canvas/Settings/Medium/Tick", dict(rect=at("br", -4, 4, 16, 16), colour=GREEN)),
    ("Canvas/Settings/High", dict(rect=at("tr", -15, -70, 85, 56), label="High", colour=GREY)),
    ("Canvas/Settings/High/Tick", dict(rect=at("br", -4, 4, 16, 16), colour=GREEN)),
    ("Canvas/Settings/Volume", dict(rect=at("tc", 0, -166, 260, 36), children={
        "Caption": dict(rect=at("tl", 0, 26, 260, 24), text="Volume", look=style(20, HINT, "Left"))})),
    ("Canvas/Settings/MusicOn", dict(rect=at("bc", 0, 15, 200, 56), label="Music: on", colour=BLUE)),
    ("Canvas/Settings/MusicOff", dict(rect=at("bc", 0, 15, 200, 56), label="Music: off", colour=GREY)),
    # Left of the middle, so the settings panel at the right stays in view beside it.
    ("Canvas/Shop", dict(rect=at("c", -150, 0, 760, 420), colour=PANEL, title="Shop")),
    ("Canvas/Shop/Coins", dict(rect=at("tl", 20, -70, 300, 40), look=style(26, GOLD))),
    ("Canvas/Shop/Coins2", dict(rect=at("tr", -20, -70, 300, 40), look=style(26, GOLD))),
    ("Canvas/Shop/Step0", dict(rect=at("bl", 20, 20, 340, 200), colour=[1, 1, 1, 0.08])),
    ("Canvas/Shop/Step0/Count", dict(rect=at("tc", 0, -10, 300, 40), look=style(26))),
    ("Canvas/Shop/Step0/Reward", dict(rect=at("tc", 0, -60, 300, 40), look=style(30, GOLD))),
    ("Canvas/Shop/Step0/Watch", dict(rect=at("bc", 0, 15, 220, 64), label="Watch", colour=PURPLE)),
    ("Canvas/Shop/Step1", dict(rect=at("br", -20, 20, 340, 200), colour=[1, 1, 1, 0.08])),
    ("Canvas/Shop/Step1/Count", dict(rect=at("tc", 0, -10, 300, 40), look=style(26))),
    ("Canvas/Shop/Step1/Reward", dict(rect=at("tc", 0, -60, 300, 40), look=style(30, GOLD))),
    ("Canvas/Shop/Step1/Watch", dict(rect=at("bc", 0, 15, 220, 64), label="Watch", colour=PURPLE)),
    ("Canvas/Shop/Close", dict(rect=at("tr", -10, -10, 56, 44), label="X", colour=GREY)),
    ("Canvas/Offers", dict(rect=dialog(640, 330), colour=PANEL, title="Watch a video for cash")),
    ("Canvas/Offers/Cash500", dict(rect=row(0, 3, y=110, w=190, h=90), label="+500", colour=PURPLE)),
    ("Canvas/Offers/Cash1000", dict(rect=row(1, 3, y=110, w=190, h=90), label="+1000", colour=PURPLE)),
    ("Canvas/Offers/Cash1500", dict(rect=row(2, 3, y=110, w=190, h=90), label="+1500", colour=PURPLE)),
    ("Canvas/Offers/Close", dict(rect=row(0, 1, w=200, h=64), label="Close", colour=GREY)),
    # The daily-reward facility's calendar: a tile a day, what it gives written on it.
    ("Canvas/DailyRewards", dict(rect=at("c", -100, 0, 860, 420), colour=PANEL, title="Daily rewards")),
    ("Canvas/DailyRewards/Status", dict(rect=at("tc", 0, -70, 760, 40), look=style(24, HINT))),
    *[("Canvas/DailyRewards/Day%d" % n, dict(rect=row(n - 1, 7, y=110, w=110, h=180, gap=8), colour=GREY))
      for n in range(1, 8)],
    *[("Canvas/DailyRewards/Day%d/Label" % n, dict(rect=at("tc", 0, -8, 100, 34), look=style(22, HEADING)))
      for n in range(1, 8)],
    *[("Canvas/DailyRewards/Day%d/Gift" % n, dict(rect=at("bc", 0, 8, 100, 120), look=style(17)))
      for n in range(1, 8)],
    ("Canvas/DailyRewards/Claim", dict(rect=row(0, 1, w=240, h=70), label="Claim", colour=GREEN)),
    ("Canvas/DailyRewards/Close", dict(rect=at("tr", -10, -10, 56, 44), label="X", colour=GREY)),
], last=["Canvas/DailyRewards", "Canvas/ExitDialog", "Canvas/RateDialog", "Canvas/Privacy", "Canvas/Loading"])

# ---------------------------------------------------------------- level list
levels = []
for n in range(1, 31):
    b = "Canvas/MainPanel/Buttons/" + str(n)
    # The row scrolls by its anchored position: its right edge hangs at the screen's centre, so the button
    # brought into view stands in the middle.
    levels.append((b, dict(rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0.5, 0.5],
                                 "sizeDelta": [240, 200]}, colour=ORANGE)))
    levels.append((b + "/Label", dict(look=style(72))))
    # The lock dims the whole tile; its word stands along the tile's bottom, clear of the number.
    levels.append((b + "/Lock", dict(colour=[0, 0, 0, 0.55], drop=["Text"], children={
        "Caption": dict(rect=at("bc", 0, 10, 220, 34), text="locked", look=style(22, HINT))})))
# The garage names each vehicle on show: a canvas of its own under each model, shown while the model is.
GARAGE_NAMES = ["Crane", "Blower truck", "Dump truck", "Road roller", "Concrete mixer", "Sand thrower",
                "Demolition crane", "Nose crane", "Stone cutter", "Water tanker", "Hook crane", "Pour crane",
                "Drill rig", "Blade blower"]
name_tags = [("Garage/Models/Vehicle%d" % i, dict(children={"NameTag": dict(
    rect=at("tc", 0, -24, 560, 64), label=name, look=style(44, HEADING))})) for i, name in enumerate(GARAGE_NAMES)]

lay("LevelSelection", [
    ("Canvas/Loading", dict(rect=span(0, 0, 1, 1), colour=[0, 0, 0, 0.8], label="Loading...", look=style(40))),
    ("Canvas/LoadingOnBack", dict(rect=span(0, 0, 1, 1), colour=[0, 0, 0, 0.8], label="Loading...",
                                  look=style(40))),
    ("Canvas/MainPanel", dict(rect=span(0, 0, 1, 1), colour=[0.1, 0.14, 0.2, 1], title="Choose a mission")),
    ("Canvas/MainPanel/Row", dict(rect={"anchorMin": [0.5, 0.56], "anchorMax": [0.5, 0.56], "pivot": [1, 0.5],
                                        "sizeDelta": [5785, 220]})),
    *levels,
    ("Canvas/MainPanel/Glow", dict(rect={"sizeDelta": [252, 212]}, colour=[1, 0.95, 0.4, 0.35])),
    ("Canvas/MainPanel/Description", dict(rect=at("bc", 0, 120, 940, 130), colour=PANEL)),
    ("Canvas/MainPanel/Description/Caption", dict(rect=at("tc", 0, -8, 900, 40), look=style(30, HEADING))),
    ("Canvas/MainPanel/Description/Objective", dict(rect=at("bc", 0, 8, 900, 76), look=style(24))),
    ("Canvas/MainPanel/Next", dict(rect=at("br", -24, 24, 240, 80), label="Next", colour=GREEN)),
    ("Canvas/MainPanel/Back", dict(rect=at("bl", 24, 24, 180, 80), label="Back", colour=GREY)),
    ("Canvas/MainPanel/Close", dict(rect=at("tr", -20, -20, 64, 64), label="X", colour=RED)),
    ("Canvas/MainPanel/OpenGarage", dict(rect=at("tl", 20, -20, 200, 64), label="Garage", colour=BLUE)),
    ("Canvas/MainPanel/FreeMode", dict(rect=at("tr", -100, -20, 220, 64), label="Free mode", colour=PURPLE)),
    # The garage's own panel: laid out for the garage screen.
    ("Garage/UI/Cash", dict(rect=at("tr", -20, -20, 240, 56), colour=STRIP, look=style(28, GOLD))),
    *name_tags,
    ("Garage/UI/Price", dict(rect=at("bc", 0, 120, 300, 50), look=style(34, GOLD))),
    ("Garage/UI/Acc", dict(rect=at("tl", 20, -100, 300, 26), colour=GREEN, text="Acceleration", look=style(18, align="Left"))),
    ("Garage/UI/Handling", dict(rect=at("tl", 20, -132, 300, 26), colour=BLUE, text="Handling", look=style(18, align="Left"))),
    ("Garage/UI/Power", dict(rect=at("tl", 20, -164, 300, 26), colour=RED, text="Power", look=style(18, align="Left"))),
    ("Garage/UI/AccPro", dict(rect=at("tl", 20, -210, 300, 26), colour=GREEN, text="Premium acceleration", look=style(18, align="Left"))),
    ("Garage/UI/HandlingPro", dict(rect=at("tl", 20, -242, 300, 26), colour=BLUE, text="Premium handling", look=style(18, align="Left"))),
    ("Garage/UI/PowerPro", dict(rect=at("tl", 20, -274, 300, 26), colour=RED, text="Premium power", look=style(18, align="Left"))),
    ("Garage/UI/Buy", dict(rect=at("bc", 0, 30, 260, 80), label="Buy", colour=GREEN)),
    ("Garage/UI/Select", dict(rect=at("bc", 0, 30, 260, 80), label="Select", colour=GREEN)),
    ("Garage/UI/SelectPro", dict(rect=at("br", -24, 24, 240, 80), label="Premium", colour=PURPLE)),
    ("Garage/UI/Left", dict(rect=at("cl", 24, 0, 90, 120), label="<", colour=GREY)),
    ("Garage/UI/Right", dict(rect=at("cr", -24, 0, 90, 120), label=">", colour=GREY)),
    ("Garage/UI/Video", dict(rect=at("tr", -20, -90, 240, 60), label="+500 video", colour=PURPLE)),
    ("Garage/UI/AddCoins", dict(rect=at("tr", -20, -160, 240, 60), label="Add cash", colour=ORANGE)),
    ("Garage/UI/Back", dict(rect=at("bl", 24, 24, 180, 80), label="Back", colour=GREY)),
    ("Garage/UI/MissionArrows", dict(rect=span(0, 0, 1, 1))),
    ("Garage/UI/MissionArrows/First", dict(rect=at("cl", 24, 0, 90, 120), label="<", colour=GREY)),
    ("Garage/UI/MissionArrows/Second", dict(rect=at("cr", -24, 0, 90, 120), label=">", colour=GREY)),
    ("Garage/UI/BuyDialog", dict(rect=dialog(520, 260), colour=PANEL, title="Buy this vehicle?")),
    ("Garage/UI/BuyDialog/Yes", dict(rect=row(0, 2), label="Yes", colour=GREEN)),
    ("Garage/UI/BuyDialog/No", dict(rect=row(1, 2), label="No", colour=GREY)),
    ("Garage/UI/NotEnoughCash", dict(rect=dialog(520, 260), colour=PANEL, title="Not enough cash")),
    ("Garage/UI/NotEnoughCash/Ok", dict(rect=row(0, 1, w=200), label="OK", colour=GREEN)),
], canvases=["Garage/UI"] + [where + "/NameTag" for where, _ in name_tags], first="Garage")  # the garage's panel lies under the mission list

# ---------------------------------------------------------------- a mission's screen
def bar_caption(words):
    return dict(rect=at("cl", -110, 0, 100, 22), text=words, look=style(18, HINT, "Right"))


C = "Canvas/Controls/"
# The bottom banner runs along the whole bottom edge (32 pixels at 720) while a mission or free mode plays: the
# controls stand clear above it.
ABOVE_BANNER = 50
# Each slider says what it moves: a caption on its left.
CAPTIONS = {"Slider1": "Tip body", "Slider2": "Tail gate", "Slider3": "Arm", "Slider4": "Jib", "Slider5": "Hook",
            "Slider6": "Turn", "Slider7": "Forks", "Slider8": "Boom", "Slider9": "Bucket", "Slider10": "Arm",
            "Slider11": "Trolley", "Slider12": "Turn", "Slider13": "Hook"}
sliders = []
for group, names, y0 in (("TruckControls", ["Slider1", "Slider2"], 0), ("DiggerControls", ["Slider8", "Slider9"], 0),
                         ("CraneControls", ["Slider3", "Slider4", "Slider5", "Slider6"], 0),
                         # The hook crane: luff, jib and slew in its panel, the hook's own slider above them.
                         ("PendulamCrane", ["Slider10", "Slider11", "Slider12"], 0), ("HukSlider", ["Slider13"], 132),
                         ("MoreSliders", ["Slider7"], 110)):
    sliders.append((C + group, dict(rect=at("bl", 24, ABOVE_BANNER + y0, 440, 44 * len(names)))))
    for i, name in enumerate(names):
        words = "Jib" if group == "PendulamCrane" and name == "Slider11" else CAPTIONS[name]  # it telescopes
        caption = dict(rect=at("cl", -130, 0, 120, 36), text=words, look=style(20, HINT, "Right"))
        sliders.append((C + group + "/" + name, dict(rect=at("tl", 130, -44 * i, 300, 36),
                                                     children={"Caption": caption})))
lay("GamePlay", [
    ("Canvas/TimeText", dict(rect=at("tc", 0, -14, 200, 54), colour=STRIP, look=style(34))),
    ("Canvas/PauseButton", dict(rect=at("tl", 20, -14, 76, 60), label="II", colour=GREY)),
    ("Canvas/levelText", dict(rect=at("tl", 110, -14, 200, 60), look=style(28, align="Left"))),
    # The one cash figure of the mission (the coins write there too), named on its left.
    ("Canvas/TotalCashText", dict(rect=at("tr", -20, -14, 220, 44), colour=STRIP, look=style(28, GOLD),
                                  children={"Caption": dict(rect=at("cl", -90, 0, 80, 44), text="Cash",
                                                            look=style(20, HINT, "Right"))})),
    ("Canvas/CashText", dict(rect=at("tr", -20, -60, 220, 36), look=style(22, GOLD))),
    ("Canvas/CountObjectPanel", dict(rect=at("tc", 0, -74, 160, 44))),
    ("Canvas/CountObjectPanel/objectsCounter", dict(rect=span(0, 0, 0.45, 1), look=style(30, align="Right"))),
    ("Canvas/CountObjectPanel/TotalobjectsCounterText", dict(rect=span(0.45, 0, 1, 1),
                                                             look=style(30, align="Left"))),
    # The message line may take two lines; the objective under it runs nearly the screen's width, so the long
    # ones keep to one line.
    ("Canvas/objText", dict(rect=at("tc", 0, -122, 1200, 56), look=style(24, [1, 0.92, 0.6, 1]))),
    ("Canvas/helpText", dict(rect=at("tc", 0, -182, 1240, 30), look=style(22, HINT))),
    # Each bar says what it fills on its left; the water and concrete bars share a place, one mission each.
    ("Canvas/filler", dict(rect=at("tr", -20, -100, 240, 16), colour=GREEN, children={"Caption": bar_caption("Park")})),
    ("Canvas/WaterBar", dict(rect=at("tr", -20, -122, 240, 16), colour=BLUE, children={"Caption": bar_caption("Water")})),
    ("Canvas/ConcreteBar", dict(rect=at("tr", -20, -122, 240, 16), colour=[0.7, 0.7, 0.68, 1],
                                children={"Caption": bar_caption("Concrete")})),
    ("Canvas/StoneFillerBg", dict(rect=at("tr", -20, -166, 240, 16), children={"Caption": bar_caption("Done")})),
    ("Canvas/StoneFillerBg/Stonefiller", dict(colour=[0.6, 0.45, 0.25, 1])),
    ("Canvas/HealthbarObj", dict(rect=at("tr", -20, -188, 240, 16), children={"Caption": bar_caption("Damage")})),
    ("Canvas/HealthbarObj/healthbar", dict(colour=RED)),
    # The tap to begin comes with the objective's OK: the whole screen, over every other widget, a dimmed world
    # and the prompt.
    ("Canvas/TapToBegin", dict(rect=span(0, 0, 1, 1), colour=[0, 0, 0, 0.35], label="Tap to begin",
                               look=style(56, HEADING))),
    ("Canvas/Controls", dict(rect=span(0, 0, 1, 1))),
    (C + "CarControls", dict(rect=at("br", -20, ABOVE_BANNER, 480, 260))),
    (C + "CarControls/Left", dict(rect=at("bl", 0, 0, 90, 110), label="<", colour=GREY)),
    (C + "CarControls/Right", dict(rect=at("bl", 100, 0, 90, 110), label=">", colour=GREY)),
    (C + "CarControls/Brake", dict(rect=at("br", -140, 0, 100, 120), label="Brake", colour=RED)),
    (C + "CarControls/Race", dict(rect=at("br", 0, 0, 130, 160), label="Gas", colour=GREEN)),
    (C + "CarControls/Nitro", dict(rect=at("br", 0, 170, 130, 70), label="Nitro", colour=BLUE)),
    (C + "SprayBtn", dict(rect=at("br", -20, ABOVE_BANNER + 280, 180, 80), label="Spray", colour=BLUE)),
    # A machine's tool button, above the car controls where the spray button stands: one machine at a time.
    (C + "DrillBtn", dict(rect=at("br", -20, ABOVE_BANNER + 280, 180, 80), label="Drill", colour=ORANGE)),
    (C + "CutterBtn", dict(rect=at("br", -20, ABOVE_BANNER + 280, 180, 80), label="Cutter", colour=RED)),
    (C + "HammerBtn", dict(rect=at("br", -20, ABOVE_BANNER + 280, 180, 80), label="Hammer", colour=ORANGE)),
    *sliders,
    ("Canvas/completeImg", dict(rect=at("c", 0, 120, 600, 90), colour=[0.15, 0.55, 0.25, 0.9],
                                label="Mission complete!", look=style(44))),
    ("Canvas/failedImg", dict(rect=at("c", 0, 120, 600, 90), colour=[0.7, 0.18, 0.15, 0.9],
                              label="Mission failed", look=style(44))),
    ("Canvas/CompleteDialog", dict(rect=dialog(660, 380), colour=PANEL, title="Mission complete")),
    # The counted-up numbers say what they are: the reward, and the seconds left that it pays for.
    ("Canvas/CompleteDialog/TotalCoins", dict(rect=at("tc", 0, -90, 500, 50), look=style(34, GOLD), children={
        "Caption": dict(rect=at("cl", 0, 0, 180, 50), text="Reward", look=style(24, HINT, "Left"))})),
    ("Canvas/CompleteDialog/CompleteTime", dict(rect=at("tc", 0, -140, 500, 50), look=style(26), children={
        "Caption": dict(rect=at("cl", 0, 0, 180, 50), text="Time bonus", look=style(24, HINT, "Left"))})),
    ("Canvas/CompleteDialog/DoubleCoins", dict(rect=at("bc", 0, 110, 300, 64), label="Double it (video)",
                                               colour=PURPLE)),
    ("Canvas/CompleteDialog/Rate", dict(rect=at("tr", -10, -10, 120, 50), label="Rate us", colour=BLUE)),
    ("Canvas/CompleteDialog/Home", dict(rect=row(0, 3), label="Home", colour=GREY)),
    ("Canvas/CompleteDialog/Restart", dict(rect=row(1, 3), label="Restart", colour=BLUE)),
    ("Canvas/CompleteDialog/Next", dict(rect=row(2, 3), label="Next", colour=GREEN)),
    ("Canvas/FailDialog", dict(rect=dialog(560, 260), colour=PANEL, title="Mission failed")),
    ("Canvas/FailDialog/Home", dict(rect=row(0, 2), label="Home", colour=GREY)),
    ("Canvas/FailDialog/Restart", dict(rect=row(1, 2), label="Restart", colour=GREEN)),
    ("Canvas/FailDialog/Skip", dict(rect=at("bc", 0, 110, 300, 64), label="Skip it (video)", colour=PURPLE)),
    # Why the mission was lost, under the title.
    ("Canvas/FailDialog", dict(children={"Reason": dict(rect=at("tc", 0, -70, 520, 40), text="",
                                                          look=style(24, HINT))})),
    # The vehicle-by-video offer: a corner button under the mission text, there for the whole mission.
    ("Canvas/WatchVideoPanel", dict(rect=at("tl", 20, -120, 300, 60))),
    ("Canvas/WatchVideoPanel/SandThrower", dict(rect=span(0, 0, 1, 1), label="Free sand thrower (video)",
                                                colour=PURPLE)),
    # Over the completion dialog once the last mission is won, between the video offer and the cash.
    ("Canvas/GameFinishPanel", dict(rect=at("c", 0, 242, 620, 100), colour=[0.12, 0.4, 0.22, 1],
                                    title="Career complete!", children={
        "Message": dict(rect=at("bc", 0, 8, 590, 34), text="All 30 missions done. Free mode is waiting!",
                        look=style(24, HINT))})),
    ("Canvas/RateDialouge", dict(rect=dialog(560, 260), colour=PANEL, title="Enjoying the game?")),
    ("Canvas/RateDialouge/Like", dict(rect=row(0, 2, y=100), label="Rate us", colour=GREEN)),
    ("Canvas/RateDialouge/Later", dict(rect=row(1, 2, y=100), label="Later", colour=GREY)),
    ("Canvas/RateDialouge/Close", dict(rect=row(0, 1, w=200), label="Close", colour=GREY)),
    ("Canvas/Loading", dict(rect=span(0, 0, 1, 1), colour=[0, 0, 0, 0.8], label="Loading...", look=style(40))),
    ("Canvas/TimeUpDialouge", dict(rect=dialog(600, 300), colour=PANEL, title="Time up")),
    ("Canvas/TimeUpDialouge/Bar", dict(rect=at("tc", 0, -80, 480, 16), colour=ORANGE)),
    ("Canvas/TimeUpDialouge/CashBtn", dict(rect=at("bc", 0, 110, 340, 70), label="More time: 500 cash",
                                           colour=GREEN)),
    ("Canvas/TimeUpDialouge/VideoBtn", dict(rect=at("bc", 0, 110, 340, 70), label="More time: video",
                                            colour=PURPLE)),
    ("Canvas/TimeUpDialouge/NoCash", dict(rect=at("bc", 0, 40, 480, 50), label="Not enough cash",
                                          look=style(24, [1, 0.55, 0.5, 1]))),
    ("Canvas/PauseDialouge", dict(rect=dialog(660, 380), colour=PANEL, title="Paused")),
    ("Canvas/PauseDialouge/ButtonsOption", dict(rect=at("tc", -200, -90, 180, 64), label="Buttons",
                                                colour=GREY)),
    ("Canvas/PauseDialouge/SteeringOption", dict(rect=at("tc", 0, -90, 180, 64), label="Steering",
                                                 colour=GREY)),
    ("Canvas/PauseDialouge/TiltOption", dict(rect=at("tc", 200, -90, 180, 64), label="Tilt", colour=GREY)),
    ("Canvas/PauseDialouge/ButtonsTick", dict(rect=at("tc", -200, -160, 180, 8), colour=GREEN)),
    ("Canvas/PauseDialouge/SteeringTick", dict(rect=at("tc", 0, -160, 180, 8), colour=GREEN)),
    ("Canvas/PauseDialouge/TiltTick", dict(rect=at("tc", 200, -160, 180, 8), colour=GREEN)),
    ("Canvas/PauseDialouge/Home", dict(rect=row(0, 3), label="Home", colour=GREY)),
    ("Canvas/PauseDialouge/Restart", dict(rect=row(1, 3), label="Restart", colour=BLUE)),
    ("Canvas/PauseDialouge/Resume", dict(rect=row(2, 3), label="Resume", colour=GREEN)),
    ("Canvas/ObjectiveDialog", dict(rect=dialog(660, 300), colour=PANEL, title="Your job")),
    ("Canvas/ObjectiveDialog/ObjectiveText", dict(rect=at("c", 0, 10, 600, 120), look=style(28))),
    ("Canvas/ObjectiveDialog/OK", dict(rect=row(0, 1, w=200), label="OK", colour=GREEN)),
    # Mission 1's greeting: the client's words typed out, then the contract to sign.
    # The panel stands low, so the greeting camera shows the worker and the client above it.
    ("Canvas/ContractPanel", dict(rect=at("bc", 0, ABOVE_BANNER, 640, 240), colour=PANEL)),
    ("Canvas/ContractPanel/Greeting", dict(rect=span(0, 0, 1, 1))),
    ("Canvas/ContractPanel/Greeting/Caption", dict(rect=at("tc", 0, -20, 580, 50), look=style(28, HEADING))),
    ("Canvas/ContractPanel/Greeting/Line", dict(rect=at("c", 0, 10, 600, 60), look=style(26))),
    ("Canvas/ContractPanel/Greeting/Next", dict(rect=row(0, 1, w=200), label="Next", colour=BLUE)),
    ("Canvas/ContractPanel/Contract", dict(rect=span(0, 0, 1, 1))),
    ("Canvas/ContractPanel/Contract/Caption", dict(rect=at("tc", 0, -20, 580, 50), look=style(28, HEADING))),
    ("Canvas/ContractPanel/Contract/Sign", dict(rect=row(0, 1, w=200), label="Sign", colour=GREEN)),
    # The head-up texts and bars lie under the dialogs.
], owners={"Level21": ["Canvas/WaterBar"], "Level22": ["Canvas/ConcreteBar"]},  # Level28 builds from Level22
   last=["Canvas/TapToBegin"],
   early=[("Canvas/" + name, after) for name, after in (
    ("objText", "TotalCashText"), ("helpText", "objText"), ("CountObjectPanel", "helpText"),
    ("filler", "CountObjectPanel"), ("WaterBar", "filler"), ("ConcreteBar", "WaterBar"),
    ("StoneFillerBg", "ConcreteBar"), ("HealthbarObj", "StoneFillerBg"))])

# ---------------------------------------------------------------- free mode
# The machines' sliders, bottom left as in a mission; a machine shows its own group.
free_sliders = []
for group, names in (("TruckControls", ["Slider1", "Slider2"]), ("DiggerControls", ["Slider8", "Slider9"]),
                     ("CraneControls", ["Slider3", "Slider4", "Slider5", "Slider6"]), ("LifterControls", ["Slider7"]),
                     ("MoreSliders", ["Slider10", "Slider11", "Slider12", "Slider13"])):
    free_sliders.append(("Canvas/" + group, dict(rect=at("bl", 24, ABOVE_BANNER, 440, 44 * len(names)))))
    for i, name in enumerate(names):
        caption = dict(rect=at("cl", -130, 0, 120, 36), text=CAPTIONS[name], look=style(20, HINT, "Right"))
        free_sliders.append(("Canvas/" + group + "/" + name, dict(rect=at("tl", 130, -44 * i, 300, 36),
                                                                  children={"Caption": caption})))
lay("FreeMode", [
    ("Canvas/TimeText", dict(rect=at("tc", 0, -14, 200, 54), colour=STRIP, look=style(34))),
    ("Canvas/TimeUpDialouge", dict(rect=dialog(560, 240), colour=PANEL, title="Time up")),
    ("Canvas/PauseDialouge", dict(rect=dialog(560, 240), colour=PANEL, title="Paused")),
    ("Canvas/Loading", dict(rect=span(0, 0, 1, 1), colour=[0, 0, 0, 0.8], label="Loading...", look=style(40))),
    ("Canvas/NoCashimage", dict(rect=at("c", 0, 120, 520, 80), colour=[0.7, 0.18, 0.15, 0.9],
                                label="Not enough cash", look=style(32))),
    ("Canvas/Dialouge", dict(rect=at("tc", 0, -90, 600, 250), colour=PANEL)),
    ("Canvas/Dialouge/NameText", dict(rect=at("tc", 0, -16, 560, 50), look=style(34, HEADING))),
    ("Canvas/Dialouge/PriceText", dict(rect=at("tc", 0, -70, 560, 50), look=style(28, GOLD))),
    ("Canvas/Dialouge/Take", dict(rect=row(0, 2, w=220), label="Take it", colour=GREEN)),
    ("Canvas/Dialouge/Video", dict(rect=row(1, 2, w=220), label="Watch a video", colour=PURPLE)),
    ("Canvas/PauseButton", dict(rect=at("tl", 20, -14, 76, 60), label="II", colour=GREY)),
    ("Canvas/PauseDialouge/Home", dict(rect=row(0, 3), label="Home", colour=GREY)),
    ("Canvas/PauseDialouge/Restart", dict(rect=row(1, 3), label="Restart", colour=BLUE)),
    ("Canvas/PauseDialouge/Resume", dict(rect=row(2, 3), label="Resume", colour=GREEN)),
    ("Canvas/TimeUpDialouge/Home", dict(rect=row(0, 3), label="Home", colour=GREY)),
    ("Canvas/TimeUpDialouge/Restart", dict(rect=row(1, 3), label="Restart", colour=BLUE)),
    ("Canvas/TimeUpDialouge/MoreTime", dict(rect=row(2, 3), label="+ time: 500", colour=GREEN)),
    *free_sliders,
    # The walker's arrows at the bottom right, where the driving buttons come once a vehicle is taken: the
    # bottom left holds the sliders a machine chosen in the garage shows from the start.
    ("Canvas/PlayerControls", dict(rect=at("br", -20, ABOVE_BANNER, 340, 190))),
    ("Canvas/PlayerControls/Walk", dict(rect=at("tc", 0, 0, 110, 90), label="Walk", colour=GREY)),
    ("Canvas/PlayerControls/Back", dict(rect=at("bc", 0, 0, 110, 90), label="Back", colour=GREY)),
    ("Canvas/PlayerControls/Left", dict(rect=at("bl", 0, 0, 110, 90), label="Left", colour=GREY)),
    ("Canvas/PlayerControls/Right", dict(rect=at("br", 0, 0, 110, 90), label="Right", colour=GREY)),
    # The same driving buttons as in a career mission.
    ("Canvas/VehicleControls", dict(rect=at("br", -20, ABOVE_BANNER, 480, 260))),
    ("Canvas/VehicleControls/Left", dict(rect=at("bl", 0, 0, 90, 110), label="<", colour=GREY)),
    ("Canvas/VehicleControls/Right", dict(rect=at("bl", 100, 0, 90, 110), label=">", colour=GREY)),
    ("Canvas/VehicleControls/Brake", dict(rect=at("br", -140, 0, 100, 120), label="Brake", colour=RED)),
    ("Canvas/VehicleControls/Race", dict(rect=at("br", 0, 0, 130, 160), label="Gas", colour=GREEN)),
    ("Canvas/VehicleControls/Nitro", dict(rect=at("br", 0, 170, 130, 70), label="Nitro", colour=BLUE)),
])

# ---------------------------------------------------------------- splash
# The first thing the window shows while the menu's scene waits: the game's name and a loading line.
lay("Splash", [
    ("Canvas", dict(children={
        "Background": dict(rect=span(0, 0, 1, 1), colour=[0.1, 0.14, 0.2, 1]),
        "Stripe": dict(rect={"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5],
                             "anchoredPosition": [0, -60], "sizeDelta": [0, 14]}, colour=ORANGE),
        "Title": dict(rect=at("c", 0, 40, 900, 130), text="SITEWORK", look=style(112, HEADING)),
        "Subtitle": dict(rect=at("c", 0, -110, 900, 50), text="Construction site machines", look=style(30, HINT)),
        "Loading": dict(rect=at("bc", 0, 40, 600, 50), text="Loading...", look=style(28)),
    })),
], create=["Canvas"])

write(RECORD, {"generator": "scripts/layout-ui.py", "files": FILES})
