#!/usr/bin/env python3
"""Writes content/Scenes/Main Scene.json, the menu's animator controllers and its logo cube picture.

The main menu has a few hundred objects that follow a handful of patterns (a labelled button, a
stage entry, a score button); this script is where its layout is authored. Run it from the
repository root after changing the layout:  python3 tools/menuscene/main_scene.py
"""
import json
import os

import logo_cube

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CANVAS = "Menu Canvas"
# The dialogs draw over the camera's picture, so that the blur behind an open dialog leaves it sharp.
DIALOGS = "Dialog Canvas"

STORY_DAYS = [6, 5, 3, 7, 3, 7, 7, 7]  # entries per story day: 101-106 ... 801-807
EXTRA_PAGES = [7, 7]
# The shared game-services server the settings can choose: where scripts/services.sh serves it.
SHARED_SERVER_URL = "http://127.0.0.1:8790"

INK = [0.93, 0.94, 0.96, 1]
DIM = [0.42, 0.44, 0.5, 1]
ACCENT = [0.98, 0.82, 0.27, 1]
PANEL = [0.11, 0.12, 0.16, 0.96]
DIALOG = PANEL[:3] + [1]  # opaque: the blurred menu must not show through a dialog
BUTTON = [0.17, 0.19, 0.25, 1]
DARK = [0.05, 0.05, 0.07, 1]
# A sprite measures 100 texture pixels a unit, a canvas unit is one scene unit: this scale draws the
# logo cube's picture one texture pixel to a canvas unit.
CUBE_SCALE = 100

texts = []  # every menu text filled from the tables, in scene order


def rect(amin=(0.5, 0.5), amax=None, size=(0, 0), pos=(0, 0), pivot=None):
    r = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "sizeDelta": list(size),
         "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def full():
    return rect((0, 0), (1, 1))


def node(name, r, components=(), children=(), active=True, tag=None):
    o = {"name": name, "layer": "UI", "rectTransform": r, "components": list(components), "children": list(children)}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    return o


def label(path, name, r, size=44, color=INK, align="MIDDLE_CENTER", style="NORMAL", key=None, fill=True):
    """A text; `key` gives a fixed key for objects whose name must stay (option captions)."""
    comps = [{"type": "Text", "fontSize": size, "fontStyle": style, "alignment": align, "color": color,
              "raycastTarget": False}]
    tag = None
    if key:
        comps.append({"type": "StaticNamedObject", "key": key})
        tag = "STATIC NAMED"
    if fill:
        texts.append(path + "/" + name)
    return node(name, r, comps, tag=tag)


def image(name, r, color, raycast=True, extra=(), children=(), active=True):
    return node(name, r, [{"type": "Image", "color": color, "raycastTarget": raycast}] + list(extra), children, active)


def menu_anim():
    return {"type": "Animator", "runtimeAnimatorController": "Animations/Menu Item"}


def text_button(parent, name, key, r, comps, color=BUTTON, size=46, active=True, text_color=INK):
    path = parent + "/" + name
    return image(name, r, color, extra=[menu_anim()] + comps,
                 children=[label(path, key, full(), size, text_color)], active=active)


def plain_button(parent, name, key, r, target, method, color=BUTTON, active=True, size=44, extra=(), text_color=INK):
    path = parent + "/" + name
    comps = [{"type": "Button", "onClick": [{"target": target, "method": method}] if method else []}] + list(extra)
    return image(name, r, color, extra=comps, children=[label(path, key, full(), size, text_color)], active=active)


MM = "Main Menu Manager"


# --- main panel -----------------------------------------------------------------------------------
def main_panel():
    p = CANVAS + "/Main Panel"
    names = [("Leaderboard Button", "MAIN_LBOARD_BTN"), ("Play Button", "MAIN_PLAY_BTN"),
             ("HowTo Button", "MAIN_HOWTO_BTN"), ("Settings Button", "MAIN_SETTINGS_BTN")]
    buttons = []
    for i, (n, key) in enumerate(names):
        buttons.append(text_button(p, n, key, rect((0.5, 0.5), size=(620, 130), pos=(0, 40 - i * 170)),
                                   [{"type": "MainPanelButton", "index": i, "buttonAnim": p + "/" + n}], size=52))
    buttons[0]["children"].append(image("Leaderboard News", rect((1, 1), size=(34, 34), pos=(-24, -24)), ACCENT,
                                        raycast=False, active=False))
    buttons[1]["children"].append(image("Play News", rect((1, 1), size=(34, 34), pos=(-24, -24)), ACCENT,
                                        raycast=False, active=False))
    # The cube is a sprite (its all-clear colour is a sprite colour), drawn under the canvas, which
    # therefore has no background picture of its own: the UI camera's clear colour is the background.
    cube = node("Logo Cube", rect((0.5, 1), size=(256, 256), pos=(0, -140)),
                [{"type": "SpriteRenderer", "sprite": "Textures/Logo Cube", "color": ACCENT},
                 {"type": "Animator", "runtimeAnimatorController": "Animations/Logo Cube"}])
    cube["rectTransform"]["scale"] = [CUBE_SCALE, CUBE_SCALE, 1]
    logo = node("Logo", rect((0.5, 1), size=(900, 560), pos=(0, -470)),
                [{"type": "Animator", "runtimeAnimatorController": "Animations/Logo"},
                 {"type": "Logo", "logoCube": p + "/Logo/Logo Cube"}],
                [cube,
                 label(p + "/Logo", "MAIN_TITLE", rect((0.5, 0.5), size=(900, 160), pos=(0, -60)), 120, INK,
                       style="BOLD"),
                 label(p + "/Logo", "MAIN_SUBTITLE", rect((0.5, 0.5), size=(900, 70), pos=(0, -170)), 40, DIM)])
    achv = plain_button(p, "Achievement Button", "MAIN_ACHV_BTN", rect((0.5, 0), size=(420, 100), pos=(-230, 220)),
                        MM, "OnAchvButtonClicked", extra=[menu_anim()])
    lang = plain_button(p, "Language Button", "MAIN_LANG_BTN", rect((0.5, 0), size=(420, 100), pos=(230, 220)),
                        MM, "OnLanguageButtonClicked", extra=[menu_anim()])
    comp = {"type": "MainPanel", "logoAnim": p + "/Logo", "achvButtonAnim": p + "/Achievement Button",
            "langButtonAnim": p + "/Language Button",
            "buttonList": [p + "/" + n for n, _ in names],
            "leaderboardPanel": CANVAS + "/Leaderboard Panel", "playPanel": CANVAS + "/Play Panel",
            "howToPanel": CANVAS + "/HowTo Panel", "settingsPanel": CANVAS + "/Settings Panel",
            "lboardUpdateIndicator1": p + "/Leaderboard Button/Leaderboard News",
            "playPanelUpdateIndicator": p + "/Play Button/Play News"}
    return node("Main Panel", full(), [comp], [logo] + buttons + [achv, lang])


# --- play panel -----------------------------------------------------------------------------------
def content_button(p, name, index, title_key, info_key, y):
    b = p + "/" + name
    return image(name, rect((0.5, 0.5), size=(860, 300), pos=(0, y)), BUTTON,
                 extra=[menu_anim(), {"type": "ContentSelectionButton", "buttonAnim": b,                                       "playPanel": CANVAS + "/Play Panel", "outlineImage": b + "/Outline",
                                      "titleText": b + "/" + title_key, "infoText": b + "/" + info_key,
                                      "completionRate": b + "/Completion Rate",
                                      "completionRateText": b + "/COMPLETION_RATE_LABEL",
                                      "idleTitleColor": INK, "idleInfoColor": [0.8, 0.82, 0.88, 1],
                                      "idleCompletionRateColor": ACCENT, "disabledColor": DIM}],
                 children=[image("Outline", rect((0, 0), (0, 1), (12, 0), (6, 0)), INK, raycast=False),
                           label(b, title_key, rect((0, 1), size=(780, 90), pos=(410, -70)), 64, INK, "MIDDLE_LEFT",
                                 "BOLD"),
                           label(b, info_key, rect((0, 1), size=(780, 60), pos=(410, -150)), 36, INK, "MIDDLE_LEFT"),
                           label(b, "COMPLETION_RATE_LABEL", rect((0, 0), size=(300, 60), pos=(180, 60)), 36, ACCENT,
                                 "MIDDLE_LEFT"),
                           label(b, "Completion Rate", rect((1, 0), size=(300, 60), pos=(-180, 60)), 44, ACCENT,
                                 "MIDDLE_RIGHT", "BOLD", fill=False)])


def stage_list(p, name, pages, day_key):
    lp = p + "/" + name
    strip = lp + "/Day Selection Panel/Day Scroll View"
    content = strip + "/Viewport/Content"
    day_buttons = []
    for d in range(len(pages)):
        b = content + "/Day Button %d" % (d + 1)
        # The strip scrolls the chosen day to where the first day starts: the middle, between its
        # neighbours.
        day_buttons.append(node("Day Button %d" % (d + 1), rect((0, 0.5), size=(220, 100), pos=(540 + d * 240, 0)),
                                [{"type": "Image", "color": [0, 0, 0, 0]},
                                 {"type": "Button", "onClick": []},
                                 {"type": "DaySelectionButton", "bg": b + "/Selected", "text": b + "/" + day_key(d),
                                  "textSelectedColor": DARK, "textUnselectedColor": DIM}],
                                [image("Selected", full(), ACCENT, raycast=False, active=False),
                                 label(b, day_key(d), full(), 40)]))
    strip_node = node("Day Selection Panel", rect((0, 1), (1, 1), (0, 140), (0, -80)),
                      [{"type": "Animator", "runtimeAnimatorController": "Animations/Menu Item"}],
                      [node("Day Scroll View", full(),
                            [{"type": "Image", "color": [0, 0, 0, 0.25]},
                             {"type": "DayScrollView", "content": content}],
                            [node("Viewport", full(), [],
                                  [node("Content", rect((0, 0.5), size=(240 * len(pages) + 860, 100), pos=(0, 0),
                                                        pivot=(0, 0.5)), [], day_buttons)])])])
    page_nodes = []
    for pi, count in enumerate(pages):
        pp = lp + "/Page %d" % (pi + 1)
        entries = []
        for e in range(count):
            ep = pp + "/Entry %d" % (e + 1)
            entries.append(image("Entry %d" % (e + 1), rect((0.5, 1), size=(900, 150), pos=(0, -110 - e * 170)),
                                 BUTTON, extra=[menu_anim(),
                                                {"type": "StageStatus", "unlockedImage": ep + "/Unlocked",
                                                 "completedImage": ep + "/Completed", "title": ep + "/Title",
                                                 "score": ep + "/Score", "anim": ep, "titleEnabledColor": INK,
                                                 "titleDisabledColor": DIM}],
                                 children=[image("Unlocked", rect((0, 0.5), size=(16, 110), pos=(24, 0)), INK,
                                                 raycast=False, active=False),
                                           image("Completed", rect((0, 0.5), size=(16, 110), pos=(24, 0)), ACCENT,
                                                 raycast=False, active=False),
                                           node("Title", rect((0, 1), size=(800, 80), pos=(470, -52)),
                                                [{"type": "Text", "fontSize": 46, "alignment": "MIDDLE_LEFT",
                                                  "color": INK, "raycastTarget": False},
                                                 {"type": "StaticNamedObject", "key": ""}], tag="STATIC NAMED"),
                                           node("Score", rect((0, 0), size=(800, 56), pos=(470, 36)),
                                                [{"type": "Text", "fontSize": 34, "alignment": "MIDDLE_LEFT",
                                                  "color": ACCENT, "raycastTarget": False}], active=False)]))
        # Just below the day strip, so that a page of seven ends above the list's back button.
        page_nodes.append(node("Page %d" % (pi + 1), rect((0, 0), (1, 1), (0, -180), (0, -90)),
                               [{"type": "StageSelectionPanel", "stageList": [pp + "/Entry %d" % (e + 1)
                                                                              for e in range(count)]}],
                               entries, active=False))
    swipe = image("Swipe Detecting Area", full(), [0, 0, 0, 0], extra=[{"type": "SwipeDetection"}])
    comp = {"type": "StageSelectionList",             "daySelButtonList": [content + "/Day Button %d" % (d + 1) for d in range(len(pages))],
            "stageSelectionPanelList": [lp + "/Page %d" % (pi + 1) for pi in range(len(pages))],
            "daySelectionPanelAnim": lp + "/Day Selection Panel", "UISelectionASRC": "UI Selection ASRC"}
    return node(name, rect((0, 0), (1, 1), (0, -200), (0, -100)), [comp], [swipe, strip_node] + page_nodes,
                active=False)


def play_panel():
    p = CANVAS + "/Play Panel"
    story = content_button(p, "Story Button", 0, "CONTENT_STORY_TITLE", "CONTENT_STORY_INFO", 260)
    extra = content_button(p, "Extra Button", 1, "CONTENT_EXTRA_TITLE", "CONTENT_EXTRA_INFO", -100)
    lists = [stage_list(p, "Story List", STORY_DAYS, lambda d: "DAY_%d" % (d + 1)),
             stage_list(p, "Extra List", EXTRA_PAGES, lambda d: "PAGE_%d" % (d + 1))]
    back = text_button(p, "Main Button", "PLAY_BACK_BTN", rect((0.5, 0), size=(420, 110), pos=(0, 130)),
                       [{"type": "MainPanelButton", "index": -1, "buttonAnim": p + "/Main Button"}])
    list_back = text_button(p, "List Back Button", "PLAY_LIST_BACK_BTN",
                            rect((0.5, 0), size=(420, 110), pos=(0, 130)),
                            [{"type": "MainPanelButton", "index": -2, "buttonAnim": p + "/List Back Button"}],
                            active=False)
    comp = {"type": "PlayPanel", "mainPanel": CANVAS + "/Main Panel",             "contentSelButtonList": [p + "/Story Button", p + "/Extra Button"],
            "stageSelListList": [p + "/Story List", p + "/Extra List"],
            "mainButton": p + "/Main Button", "backButton": p + "/List Back Button"}
    return node("Play Panel", full(), [comp], [story, extra] + lists + [back, list_back], active=False)


# --- leaderboard panel ----------------------------------------------------------------------------
def leaderboard_panel():
    p = CANVAS + "/Leaderboard Panel"
    sf = p + "/Scoreboard Face"
    holders = []
    for d, count in enumerate(STORY_DAYS):
        hp = sf + "/Day %d Scores" % (d + 1)
        buttons = []
        for s in range(count):
            num = "%02d" % (s + 1)
            bp = hp + "/Stage " + num
            # The record name is "Stage" + day + "0" + stageNum: the number within the day, one digit.
            x = 250 + s * 112
            # A score pops up above its button; the first day's below it, clear of the headers.
            pop = rect((0.5, 0), size=(420, 90), pos=(0, -60)) if d == 0 else rect((0.5, 1), size=(420, 90), pos=(0, 60))
            buttons.append(node("Stage " + num, rect((0, 0.5), size=(96, 96), pos=(x, 0)),
                                [{"type": "Image", "color": BUTTON}, menu_anim(),
                                 {"type": "StageScoreButton", "stageNum": str(s + 1), "image": bp + "/Frame",
                                  "scorePanel": bp + "/Score Pop-up", "stageNumText": bp + "/Number",
                                  "scoreText": bp + "/Score Pop-up/Score", "idleColor": INK,
                                  "pressedColor": [0.7, 0.72, 0.78, 1], "selectedColor": ACCENT,
                                  "disabledColor": DIM, "selectedTextColor": ACCENT}],
                                [image("Frame", rect((0, 0), (1, 0), (0, 8), (0, 4)), INK, raycast=False),
                                 node("Number", full(), [{"type": "Text", "text": str(s + 1), "fontSize": 40,
                                                          "alignment": "MIDDLE_CENTER", "color": INK,
                                                          "raycastTarget": False}]),
                                 node("Score Pop-up", pop,
                                      [{"type": "Image", "color": ACCENT, "raycastTarget": False},
                                       {"type": "StageScorePanelContainer"}],
                                      [node("Score", full(), [{"type": "Text", "fontSize": 36,
                                                               "alignment": "MIDDLE_CENTER", "color": DARK,
                                                               "raycastTarget": False}])], active=False)]))
        day = node("Day Label", rect((0, 0.5), size=(170, 96), pos=(110, 0)),
                   [{"type": "Text", "text": str(d + 1), "fontSize": 44, "alignment": "MIDDLE_CENTER",
                     "color": ACCENT, "raycastTarget": False}, menu_anim()])
        holders.append(node("Day %d Scores" % (d + 1), rect((0, 1), (1, 1), (0, 110), (0, -380 - d * 130)),
                            [{"type": "StageScoreButtonHolder", "dayText": hp + "/Day Label",
                              "scoreButtonList": [hp + "/Stage %02d" % (s + 1) for s in range(count)]}],
                            [day] + buttons))
    inner_button = image("Inner Leaderboard Button", rect((0.5, 0), size=(620, 110), pos=(0, 420)), BUTTON,
                         extra=[menu_anim(), {"type": "InnerLeaderboardButton",
                                              "warningPanel": sf + "/Inner Leaderboard Button/Warning",
                                              "innerLboardPanel": p + "/Leaderboard Face",
                                              "image": sf + "/Inner Leaderboard Button/Underline",
                                              "text": sf + "/Inner Leaderboard Button/LBOARD_OPEN_BTN",
                                              "idleColor": INK, "disabledColor": DIM,
                                              "lboardUpdateIndicator2": sf + "/Inner Leaderboard Button/News"}],
                         children=[image("Underline", rect((0, 0), (1, 0), (0, 8), (0, 4)), INK, raycast=False),
                                   label(sf + "/Inner Leaderboard Button", "LBOARD_OPEN_BTN", full(), 44, INK),
                                   image("News", rect((1, 1), size=(34, 34), pos=(-24, -24)), ACCENT, raycast=False,
                                         active=False),
                                   node("Warning", rect((0.5, 1), size=(760, 150), pos=(0, 100)),
                                        [{"type": "Image", "color": PANEL, "raycastTarget": False},
                                         {"type": "LboardWarningContainer"}],
                                        [label(sf + "/Inner Leaderboard Button/Warning", "LBOARD_WARNING", full(), 36)],
                                        active=False)])
    face = node("Scoreboard Face", full(), [],
                [label(sf, "SBOARD_TITLE", rect((0.5, 1), size=(900, 120), pos=(0, -150)), 76, INK, style="BOLD"),
                 label(sf, "SBOARD_HEADER_DAY", rect((0, 1), size=(170, 70), pos=(110, -280)), 36, DIM),
                 label(sf, "SBOARD_HEADER_STAGE", rect((0, 1), size=(600, 70), pos=(530, -280)), 36, DIM)]
                + holders + [inner_button,
                             node("Total Score", rect((0.5, 0), size=(980, 70), pos=(0, 330)),
                                  [{"type": "Text", "fontSize": 40, "alignment": "MIDDLE_CENTER", "color": ACCENT,
                                    "raycastTarget": False}, menu_anim()]),
                             label(sf, "SCORE_MAY_NOT_EQUAL", rect((0.5, 0), size=(980, 60), pos=(0, 270)), 30, DIM)])
    for child in face["children"]:
        if child["name"] == "SBOARD_TITLE":
            # The panel's way back fades its title out ("Fade-out") while the rest close.
            child["components"].append({"type": "Animator", "runtimeAnimatorController": "Animations/Menu Title"})
        elif child["name"].startswith("SBOARD_") or child["name"] == "SCORE_MAY_NOT_EQUAL":
            child["components"].append(menu_anim())
    lf = p + "/Leaderboard Face"
    boards = []
    for b, key in (("FP", "LBOARD_FP_BTN"), ("BP", "LBOARD_BP_BTN")):
        bp = lf + "/" + b + " Panel"
        # Between the tabs and the scoreboard button, the player's own row clear of the button.
        boards.append(node(b + " Panel", rect((0, 0), (1, 1), (-80, -640), (0, 60)), [],
                           [image("Rows", rect((0, 0), (1, 1), (0, -260), (0, 130)), [0, 0, 0, 0.2], raycast=False,
                                  children=[node("Content", rect((0.5, 1), size=(900, 0), pivot=(0.5, 1)), [])]),
                            node("My Panel", rect((0, 0), (1, 0), (0, 200), (0, 100)),
                                 [{"type": "Image", "color": BUTTON, "raycastTarget": False}],
                                 [label(bp + "/My Panel", "LBOARD_MY_TITLE", rect((0, 0.5), size=(160, 80), pos=(90, 0)),
                                        40, ACCENT),
                                  node("My Rank", rect((0, 0.5), size=(140, 80), pos=(230, 0)),
                                       [{"type": "Text", "fontSize": 40, "alignment": "MIDDLE_CENTER", "color": INK,
                                         "raycastTarget": False}]),
                                  node("My Used Items", rect((0, 0.5), size=(240, 80), pos=(460, 0)),
                                       [{"type": "Text", "fontSize": 40, "alignment": "MIDDLE_CENTER", "color": INK,
                                         "raycastTarget": False}]),
                                  node("My Clear Time", rect((1, 0.5), size=(280, 80), pos=(-160, 0)),
                                       [{"type": "Text", "fontSize": 40, "alignment": "MIDDLE_CENTER", "color": INK,
                                         "raycastTarget": False}])]),
                            label(bp, "LBOARD_NO_SCORE", rect((0, 0), (1, 0), (0, 200), (0, 100)), 36, DIM)],
                           active=b == "FP"))
    inner = {"type": "InnerLeaderboardPanel", "fpButton": lf + "/FP Button", "bpButton": lf + "/BP Button",
             "fpButtonImage": lf + "/FP Button", "bpButtonImage": lf + "/BP Button",
             "fpButtonText": lf + "/FP Button/LBOARD_FP_BTN", "bpButtonText": lf + "/BP Button/LBOARD_BP_BTN",
             "selectedImageColor": ACCENT, "selectedTextColor": DARK, "idleTextColor": INK,
             "idleImageColor": [0, 0, 0, 0], "playerRankPanelPrefab": "prefabs/Player Rank Panel",
             "innerLboardButton": sf + "/Inner Leaderboard Button"}
    for b in ("fp", "bp"):
        bp = lf + "/" + b.upper() + " Panel"
        inner.update({b + "Panel": bp, b + "Content": bp + "/Rows/Content", b + "MyRank": bp + "/My Panel/My Rank",
                      b + "MyUsedItem": bp + "/My Panel/My Used Items",
                      b + "MyClearTime": bp + "/My Panel/My Clear Time", b + "MyInnerPanel": bp + "/My Panel",
                      b + "WarningText": bp + "/LBOARD_NO_SCORE"})
    tabs = [plain_button(lf, "FP Button", "LBOARD_FP_BTN", rect((0.5, 1), size=(420, 100), pos=(-220, -150)),
                         lf, "OnModeButtonClicked(0)", ACCENT, text_color=DARK),
            plain_button(lf, "BP Button", "LBOARD_BP_BTN", rect((0.5, 1), size=(420, 100), pos=(220, -150)),
                         lf, "OnModeButtonClicked(1)", [0, 0, 0, 0])]
    # The board shown is the tab that cannot be pressed: it keeps its selected colours untinted, and
    # the first-play board starts shown.
    for tab in tabs:
        tab["components"][1]["colors"] = {"disabledColor": [1, 1, 1, 1]}
    tabs[0]["components"][1]["interactable"] = False
    lface = node("Leaderboard Face", full(), [inner], tabs + boards +
                 [image("Scoreboard Button", rect((0.5, 0), size=(420, 110), pos=(0, 290)), BUTTON,
                        extra=[{"type": "ScoreboardButton", "image": lf + "/Scoreboard Button/Underline",
                                "text": lf + "/Scoreboard Button/SBOARD_BTN", "idleColor": INK,
                                "pressedColor": [0.7, 0.72, 0.78, 1]}],
                        children=[image("Underline", rect((0, 0), (1, 0), (0, 8), (0, 4)), INK, raycast=False),
                                  label(lf + "/Scoreboard Button", "SBOARD_BTN", full(), 44, INK)])],
                 active=False)
    back = text_button(p, "Back Button", "LBOARD_BACK_BTN", rect((0.5, 0), size=(420, 110), pos=(0, 130)),
                       [{"type": "MainPanelButton", "index": -1, "buttonAnim": p + "/Back Button"}])
    comp = {"type": "LeaderboardPanel", "mainPanel": CANVAS + "/Main Panel",
            "anim": p, "sboardText": sf + "/SBOARD_TITLE", "headerDayText": sf + "/SBOARD_HEADER_DAY",
            "headerStageText": sf + "/SBOARD_HEADER_STAGE", "scoreMayNotEqualText": sf + "/SCORE_MAY_NOT_EQUAL",
            "scoreButtonHolderList": [sf + "/Day %d Scores" % (d + 1) for d in range(len(STORY_DAYS))],
            "innerLeaderboardPanel": lf, "innerLboardButton": sf + "/Inner Leaderboard Button",
            "sboardButton": lf + "/Scoreboard Button", "totalScoreText": sf + "/Total Score"}
    return node("Leaderboard Panel", full(),
                [comp, {"type": "Animator", "runtimeAnimatorController": "Animations/Leaderboard Faces"}],
                [face, lface, back], active=False)


# --- how-to panel ---------------------------------------------------------------------------------
GUIDES = [["HOWTO_1_1", "HOWTO_1_2", "HOWTO_1_3"], ["HOWTO_2_1", "HOWTO_2_2"], ["HOWTO_3_1", "HOWTO_3_2"]]


def howto_panel():
    p = CANVAS + "/HowTo Panel"
    sp = p + "/Sections"
    sections = [text_button(sp, "Section %d" % (i + 1), "HOWTO_SECTION_%d_BTN" % (i + 1),
                            rect((0.5, 0.5), size=(700, 140), pos=(0, 220 - i * 190)),
                            [{"type": "SectionButton", "buttonAnim": sp + "/Section %d" % (i + 1)}])
                for i in range(len(GUIDES))]
    gp = p + "/Guide Area"
    guides = []
    for i, pages in enumerate(GUIDES):
        g = gp + "/Guide %d" % (i + 1)
        guides.append(node("Guide %d" % (i + 1), full(),
                           [{"type": "GuidePanel", "panelList": [g + "/" + k for k in pages],
                             "prevButton": gp + "/Prev Button", "nextButton": gp + "/Next Button",
                             "doneButton": gp + "/Done Button", "backButton": gp + "/Guide Back Button",
                             "nextASRC": "UI Selection ASRC", "prevASRC": "UI Selection ASRC",
                             "doneASRC": "UI Done ASRC", "howToPanel": p, "isInGameGuide": False}],
                           [label(g, k, rect((0.5, 0.5), size=(900, 500), pos=(0, 200)), 50, INK) for k in pages],
                           active=False))
    guide_buttons = [
        plain_button(gp, "Prev Button", "HOWTO_PREV_BTN", rect((0.5, 0), size=(300, 110), pos=(-330, 330)), None, None),
        plain_button(gp, "Next Button", "HOWTO_NEXT_BTN", rect((0.5, 0), size=(300, 110), pos=(330, 330)), None, None),
        plain_button(gp, "Done Button", "HOWTO_DONE_BTN", rect((0.5, 0), size=(300, 110), pos=(330, 330)), None, None,
                     ACCENT, text_color=DARK),
        plain_button(gp, "Guide Back Button", "HOWTO_GUIDE_BACK_BTN", rect((0.5, 0), size=(300, 110), pos=(0, 330)),
                     None, None)]
    back = text_button(p, "Main Button", "HOWTO_BACK_BTN", rect((0.5, 0), size=(420, 110), pos=(0, 130)),
                       [{"type": "MainPanelButton", "index": -1, "buttonAnim": p + "/Main Button"}])
    comp = {"type": "HowToPanel", "mainPanel": CANVAS + "/Main Panel", "anim": p,
            "buttonList": [sp + "/Section %d" % (i + 1) for i in range(len(GUIDES))],
            "contentList": [gp + "/Guide %d" % (i + 1) for i in range(len(GUIDES))],
            "prevButton": gp + "/Prev Button", "nextButton": gp + "/Next Button", "doneButton": gp + "/Done Button",
            "backButton": gp + "/Guide Back Button"}
    return node("HowTo Panel", full(),
                [comp, {"type": "Animator", "runtimeAnimatorController": "Animations/HowTo Faces"}],
                [label(p, "HOWTO_TITLE", rect((0.5, 1), size=(900, 120), pos=(0, -150)), 76, INK, style="BOLD"),
                 node("Sections", full(), [], sections), node("Guide Area", full(), [], guides + guide_buttons,
                                                              active=False), back], active=False)


# --- settings panel -------------------------------------------------------------------------------
def settings_panel():
    p = CANVAS + "/Settings Panel"
    rows = {}

    def row_label(n, key, y):
        rows.setdefault(n, []).append(p + "/" + key)
        return label(p, key, rect((0, 1), size=(420, 90), pos=(250, y)), 44, INK, "MIDDLE_LEFT")

    def pair(n, names, comp_type, caption, keys, y, method, extra=None):
        out = []
        for i, (name, key) in enumerate(zip(names, keys)):
            b = p + "/" + name
            rows.setdefault(n, []).append(b)
            c = {"type": comp_type, "normalColor": INK, "normalPressedColor": [0.7, 0.72, 0.78, 1],
                 "disabledColor": DIM}
            if extra:
                c.update(extra)
            calls = [{"target": MM, "method": method[i]}] if method else []
            out.append(node(name, rect((1, 1), size=(200, 90), pos=(-340 + i * 220, y)),
                            [{"type": "Image", "color": BUTTON}, {"type": "Button", "onClick": calls}, c,
                             menu_anim()],
                            [label(b, caption, full(), 40, INK, key=key)]))
        return out

    children = [label(p, "SETTINGS_TITLE", rect((0.5, 1), size=(900, 120), pos=(0, -150)), 76, INK, style="BOLD")]
    rows[1] = [p + "/SETTINGS_TITLE"]
    children.append(row_label(2, "SETTINGS_LOGIN_LABEL", -360))
    children += pair(2, ["Login On Button", "Login Off Button"], "LoginButton", "Login Button Text",
                     ["LOGIN_ON_TEXT", "LOGIN_OFF_TEXT"], -360,
                     ["OnLoginButtonClicked(true)", "OnLoginButtonClicked(false)"])
    # Under the sign-in, where the accounts are kept: this device, or the shared server (from the next
    # start; scripts/services.sh serves it on this address).
    children.append(row_label(2, "SETTINGS_SERVICES_LABEL", -480))
    services = pair(2, ["Services Device Button", "Services Shared Button"], "ServicesButton",
                    "Services Button Text", ["SERVICES_DEVICE_TEXT", "SERVICES_SHARED_TEXT"], -480, None)
    services[1]["components"][2]["serverUrl"] = SHARED_SERVER_URL
    children += services
    children.append(row_label(3, "SETTINGS_SFX_LABEL", -620))
    children += pair(3, ["SFX On Button", "SFX Off Button"], "SFXButton", "SFX Button Text",
                     ["SFX_ON_TEXT", "SFX_OFF_TEXT"], -620, None)
    # Between the label and the switches: the showcase of every screen effect.
    preview = p + "/Preview Button"
    rows[3].append(preview)
    children.append(plain_button(p, "Preview Button", "SETTINGS_PREVIEW_BTN",
                                 rect((0, 1), size=(160, 70), pos=(550, -620)), preview, "LoadScene", size=30,
                                 extra=[{"type": "SceneLoadButton", "sceneTitle": "Effects Showcase"}, menu_anim()]))
    children.append(row_label(4, "SETTINGS_OPT_LABEL", -760))
    opt = pair(4, ["OPT On Button", "OPT Off Button"], "OPTButton", "OPT Button Text",
               ["OPT_ON_TEXT", "OPT_OFF_TEXT"], -760, ["OnOPTButtonClicked(0)", "OnOPTButtonClicked(1)"])
    # Each button describes its own mode, shown while that mode is in force (the button disabled).
    for button, key in zip(opt, ["SETTINGS_OPT_ON_DESC", "SETTINGS_OPT_OFF_DESC"]):
        button["components"][2]["descriptionText"] = p + "/" + key
        desc = label(p, key, rect((0.5, 1), size=(900, 60), pos=(0, -840)), 32, DIM)
        desc["active"] = False
        children.append(desc)
    children += opt
    for n, key, name, music, y in ((5, "SETTINGS_BGM_LABEL", "BGM Slider", True, -980),
                                   (6, "SETTINGS_SE_LABEL", "Sound Effect Slider", False, -1120)):
        children.append(row_label(n, key, y))
        s = p + "/" + name
        rows[n].append(s)
        children.append(node(name, rect((1, 1), size=(380, 50), pos=(-270, y)),
                             [{"type": "Image", "color": BUTTON},
                              {"type": "Slider", "fillRect": s + "/Fill", "handleRect": s + "/Handle", "value": 1},
                              {"type": "VolumeSlider", "audioMixerManager": "Audio Mixer Manager", "music": music},
                              menu_anim()],
                             [image("Fill", rect((0, 0), (1, 1)), ACCENT, raycast=False),
                              image("Handle", rect((0, 0.5), (0, 0.5), (50, 80)), INK, raycast=False)]))
    children.append(text_button(p, "Back Button", "SETTINGS_BACK_BTN", rect((0.5, 0), size=(420, 110), pos=(0, 130)),
                                [{"type": "MainPanelButton", "index": -1, "buttonAnim": p + "/Back Button"}]))
    rows[7] = [p + "/Back Button"]
    comp = {"type": "SettingsPanel", "mainPanel": CANVAS + "/Main Panel"}
    for n in range(1, 8):
        comp["UIList%d" % n] = rows[n]
    return node("Settings Panel", full(), [comp], children, active=False)


# --- dialogs --------------------------------------------------------------------------------------
SHADE = DIALOGS + "/Close Overlay Panel"


def dialog_component(takes_back_key):
    # The rate and language dialogs leave the back key to the menu, which asks whether to quit.
    return {"type": "Dialog", "shade": SHADE, "closesOnBackKey": takes_back_key}


def dialog(name, title_key, body_key, ok, cancel, takes_back_key, y=0):
    p = DIALOGS + "/" + name
    kids = [label(p, title_key, rect((0.5, 1), size=(820, 110), pos=(0, -90)), 54, INK, style="BOLD")]
    if body_key:
        kids.append(label(p, body_key, rect((0.5, 0.5), size=(820, 160), pos=(0, 10)), 38, INK))
    kids.append(plain_button(p, ok[0], ok[1], rect((0.5, 0), size=(360, 110), pos=(-200, 90)), MM, ok[2], ACCENT,
                             text_color=DARK))
    kids.append(plain_button(p, cancel[0], cancel[1], rect((0.5, 0), size=(360, 110), pos=(200, 90)), MM, cancel[2]))
    height = 520 if body_key else 400
    return image(name, rect((0.5, 0.5), size=(900, height), pos=(0, y)), DIALOG,
                 extra=[dialog_component(takes_back_key)], children=kids, active=False)


def language_panel():
    p = DIALOGS + "/Language Panel"
    buttons = []
    for i, (code, shown) in enumerate((("ENG", "English"), ("KOR", "한국어"))):
        b = p + "/" + code + " Button"
        buttons.append(node(code + " Button", rect((0.5, 0.5), size=(640, 120), pos=(0, 40 - i * 160)),
                            [{"type": "Image", "color": BUTTON}, {"type": "Button"},
                             {"type": "LanguageSelectionButton", "language": code, "button": b,
                              "langSelected": b + "/Selected"}],
                            [image("Selected", rect((0, 0.5), size=(16, 90), pos=(30, 0)), ACCENT, raycast=False,
                                   active=False),
                             node("Name", full(), [{"type": "Text", "text": shown, "fontSize": 48,
                                                    "alignment": "MIDDLE_CENTER", "color": INK,
                                                    "raycastTarget": False}])]))
    return image("Language Panel", rect((0.5, 0.5), size=(900, 560)), DIALOG,
                 extra=[{"type": "LanguagePanel", "languageButtonList": [p + "/ENG Button", p + "/KOR Button"]},
                        dialog_component(False)],
                 children=[label(p, "LANGUAGE_TITLE", rect((0.5, 1), size=(820, 110), pos=(0, -80)), 54, INK,
                                 style="BOLD")] + buttons, active=False)


SCALER = {"type": "CanvasScaler", "uiScaleMode": "SCALE_WITH_SCREEN_SIZE", "referenceResolution": [1080, 1920],
          "matchWidthOrHeight": 0}


def canvas():
    kids = [image("Accent Line", rect((0, 1), (1, 1), (0, 8), (0, -40)), ACCENT, raycast=False),
            main_panel(), play_panel(), leaderboard_panel(), howto_panel(), settings_panel()]
    return {"name": CANVAS, "layer": "UI", "rectTransform": {},
            "components": [{"type": "Canvas", "renderMode": "SCREEN_SPACE_CAMERA", "worldCamera": "UI Camera",
                            "planeDistance": 10, "sortingOrder": 0}, SCALER],
            "children": kids}


def dialog_canvas():
    overlay = image("Close Overlay Panel", full(), [0, 0, 0, 0.55], extra=[{"type": "CloseOverlayPanel"}],
                    active=False)
    kids = [overlay,
            dialog("Close Panel", "QUIT_TITLE", None, ("Quit Button", "QUIT_OK_BTN", "OnCloseButtonClicked"),
                   ("Stay Button", "QUIT_CANCEL_BTN", "CloseQuitDialog"), True),
            dialog("Rate Panel", "RATE_TITLE", "RATE_BODY", ("Rate Button", "RATE_OK_BTN", "OnRateOkButtonClicked"),
                   ("Later Button", "RATE_LATER_BTN", "CloseRateDialog"), False),
            language_panel()]
    return {"name": DIALOGS, "layer": "UI", "rectTransform": {},
            "components": [{"type": "Canvas", "renderMode": "SCREEN_SPACE_OVERLAY", "sortingOrder": 30}, SCALER],
            "children": kids}


# Every sound goes through a group of the game's mixer, so that the volume settings reach it.
MIXER = "Audio Mixers/Main Audio Mixer"
SOUND_EFFECT_GROUP = "Master/SFX"
GLITCH_GROUP = "Master/SFX/Glitch"


def sound(name, clip):
    return {"name": name, "components": [{"type": "AudioSource", "clip": clip, "playOnAwake": False,
                                          "outputMixer": MIXER, "outputGroup": SOUND_EFFECT_GROUP}]}


def scene():
    c = canvas()
    objects = [
        {"name": "UI Camera", "layer": "UI", "transform": {"position": [0, 0, -1000]},
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 9.6, "cullingMask": 32,
                         "depth": 10, "clearFlags": "SOLID_COLOR", "backgroundColor": [0.04, 0.045, 0.06, 1],
                         "nearClipPlane": 0.3, "farClipPlane": 100},
                        {"type": "GlitchEffect", "enabled": False, "intensity": 1},
                        {"type": "BloomEffect", "intensity": 0.6, "threshold": 0.7, "blurSize": 1.5,
                         "blurIterations": 2},
                        {"type": "NoiseEffect", "enabled": False},
                        {"type": "AudioSource", "playOnAwake": False, "outputMixer": MIXER,
                         "outputGroup": GLITCH_GROUP},
                        {"type": "UICameraManager", "isMainScene": True, "glitchSound": "Sounds/Glitch"}]},
        {"name": "Blur Camera", "layer": "UI",
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 9.6, "cullingMask": 0,
                         "depth": 20, "clearFlags": "DEPTH", "nearClipPlane": 0.3, "farClipPlane": 100},
                        {"type": "BlurEffect", "enabled": False},
                        {"type": "ResolutionRelativeBlur", "blurShader": "Blur Camera"}]},
        {"name": "Audio Mixer Manager",
         "components": [{"type": "AudioMixerManager", "audioMixer": MIXER}]},
        sound("UI Positive ASRC", "Sounds/Retro UI Sounds/Accept/ui_accept_1"),
        sound("UI Negative ASRC", "Sounds/Retro UI Sounds/Close/ui_close"),
        sound("UI Selection ASRC", "Sounds/Retro UI Sounds/Accept/ui_accept_2"),
        sound("UI Done ASRC", "Sounds/Retro UI Sounds/Done/ui_done"),
        c,
        dialog_canvas(),
        {"name": "UI Text Manager",
         "components": [{"type": "UITextManager", "storeUITextTarget": "SUB", "basicUITextList": [],
                         "subUITextList": [{"target": t} for t in texts],
                         "subUITextFileName": "Main_Scene_UI_Text"}]},
        {"name": MM,
         "components": [{"type": "MainMenuManager", "glitchIntensity": 0.45, "glitchActiveTime": 0.15,
                         "glitchWaitTime": 9, "languagePanel": DIALOGS + "/Language Panel",
                         "UITM": "UI Text Manager", "UIPositiveASRC": "UI Positive ASRC",
                         "UINegativeASRC": "UI Negative ASRC", "UISelectionASRC": "UI Selection ASRC",
                         "closePanel": DIALOGS + "/Close Panel",
                         "ratePanel": DIALOGS + "/Rate Panel",
                         "lboardMainButton": CANVAS + "/Leaderboard Panel/Back Button",
                         "playMainButton": CANVAS + "/Play Panel/Main Button",
                         "howToMainButton": CANVAS + "/HowTo Panel/Main Button",
                         "settingsMainButton": CANVAS + "/Settings Panel/Back Button",
                         "playStageSelectionBackButton": CANVAS + "/Play Panel/List Back Button",
                         "sboardButton": CANVAS + "/Leaderboard Panel/Leaderboard Face/Scoreboard Button",
                         "howToBackButton": CANVAS + "/HowTo Panel/Guide Area/Guide Back Button",
                         "allClearColor": [0.55, 0.85, 1.0, 1],
                         "allClearColorObjectList": [CANVAS + "/Accent Line",
                                                     CANVAS + "/Main Panel/Logo/Logo Cube"],
                         "firstStageName": "Stage101",
                         "mainPanel": CANVAS + "/Main Panel", "leaderboardPanel": CANVAS + "/Leaderboard Panel",
                         "playPanel": CANVAS + "/Play Panel",
                         "loginOnButton": CANVAS + "/Settings Panel/Login On Button",
                         "loginOffButton": CANVAS + "/Settings Panel/Login Off Button"},
                        {"type": "ImageEffectManager", "doRandomGlitch": [False, False, False, False, False]}]},
        # The frame-rate meter: the first scene of a run that holds one keeps it.
        {"name": "FPS Counter", "prefab": "prefabs/FPS Counter"},
    ]
    return {"kind": "scene", "objects": objects}


def scale_clip(length, keys):
    return {"length": length, "curves": [{"path": "", "property": "localScale." + axis, "keys": keys}
                                         for axis in ("x", "y")]}


def menu_item_controller():
    triggers = ["Pressed", "Normal", "Clicked", "Close"]
    return {"kind": "animator", "parameters": [{"name": t, "type": "trigger"} for t in triggers],
            "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": scale_clip(0.12, [[0, 0.85], [0.12, 1]])},
                       {"name": "Pressed", "clip": scale_clip(0.08, [[0, 1], [0.08, 0.94]])},
                       {"name": "Normal", "clip": scale_clip(0.08, [[0, 0.94], [0.08, 1]])},
                       {"name": "Clicked", "clip": scale_clip(0.3, [[0, 0.94], [0.12, 1.06], [0.3, 0]])},
                       {"name": "Close", "clip": scale_clip(0.2, [[0, 1], [0.2, 0]])}],
            "anyState": [{"to": t, "conditions": [t]} for t in triggers]}


def menu_title_controller():
    """A title that grows in as a menu item does, and fades out ("Fade-out") or shrinks ("Close")."""
    triggers = ["Fade-out", "Close"]
    alpha = lambda keys: {"path": "", "component": "Text", "field": "color.a", "keys": keys}
    idle = scale_clip(0.12, [[0, 0.85], [0.12, 1]])
    idle["curves"].append(alpha([[0, 1], [0.12, 1]]))  # back in sight after a fade
    fade = {"length": 0.3, "curves": [alpha([[0, 1], [0.3, 0]])]}
    return {"kind": "animator", "parameters": [{"name": t, "type": "trigger"} for t in triggers],
            "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": idle},
                       {"name": "Fade-out", "clip": fade},
                       {"name": "Close", "clip": scale_clip(0.2, [[0, 1], [0.2, 0]])}],
            "anyState": [{"to": t, "conditions": [t]} for t in triggers]}


def logo_controller():
    """The logo appears as a menu item does and brings its cube in; closing takes the cube along."""
    clip = scale_clip(0.12, [[0, 0.85], [0.12, 1]])
    clip["events"] = [{"time": 0.12, "function": "ActiateLogoCube"}]
    close = scale_clip(0.2, [[0, 1], [0.2, 0]])
    close["events"] = [{"time": 0, "function": "CloseLogoCube"}]
    return {"kind": "animator", "parameters": [{"name": "Close", "type": "trigger"}], "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": clip}, {"name": "Close", "clip": close}],
            "anyState": [{"to": "Close", "conditions": ["Close"]}]}


def logo_cube_controller():
    """The cube grows in with a quarter turn, and shrinks away on "Close"."""
    s = CUBE_SCALE
    grow = scale_clip(0.45, [[0, 0], [0.3, s * 1.08], [0.45, s]])
    grow["curves"].append({"path": "", "property": "localEulerAngles.z", "keys": [[0, -90], [0.3, 0]]})
    return {"kind": "animator", "parameters": [{"name": "Close", "type": "trigger"}], "defaultState": "Open",
            "states": [{"name": "Open", "clip": grow}, {"name": "Close", "clip": scale_clip(0.2, [[0, s], [0.2, 0]])}],
            "anyState": [{"to": "Close", "conditions": ["Close"]}]}


def faces_controller(faces):
    states = []
    for trigger, shown in faces:
        states.append({"name": trigger, "clip": {"length": 0.05, "curves": [
            {"path": name, "property": "active", "keys": [[0, 1 if name == shown else 0]]}
            for _, name in faces]}})
    return {"kind": "animator", "parameters": [{"name": t, "type": "trigger"} for t, _ in faces],
            "defaultState": faces[0][0], "states": states,
            "anyState": [{"to": t, "conditions": [t]} for t, _ in faces]}


def rank_row_prefab():
    p = "Player Rank Panel"

    def cell(name, x, w, align, color=INK):
        return node(name, rect((0, 0.5), size=(w, 80), pos=(x, 0)),
                    [{"type": "Text", "fontSize": 38, "alignment": align, "color": color, "raycastTarget": False}])
    unusual = node("UNUSUAL_DATA", rect((1, 0), size=(260, 40), pos=(-140, 20)),
                   [{"type": "Text", "fontSize": 26, "alignment": "MIDDLE_RIGHT", "color": [0.95, 0.45, 0.4, 1],
                     "raycastTarget": False}], active=False)
    root = node(p, rect((0.5, 1), size=(900, 100), pivot=(0.5, 1)),
                [{"type": "Image", "color": [0.15, 0.16, 0.21, 1], "raycastTarget": False},
                 {"type": "PlayerRankPanel", "rank": p + "/Rank", "userName": p + "/User Name",
                  "clearTime": p + "/Clear Time", "usedItemNum": p + "/Used Items",
                  "unusualDataText": p + "/UNUSUAL_DATA", "darkTextColor": DIM}],
                [cell("Rank", 55, 90, "MIDDLE_CENTER", ACCENT), cell("User Name", 265, 310, "MIDDLE_LEFT"),
                 cell("Used Items", 525, 190, "MIDDLE_CENTER"), cell("Clear Time", 760, 260, "MIDDLE_RIGHT"), unusual])
    return {"kind": "prefab", "root": root}


def write(path, data):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=0, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    write("content/Scenes/Main Scene.json", scene())
    write("content/Animations/Menu Item.json", menu_item_controller())
    write("content/Animations/Menu Title.json", menu_title_controller())
    write("content/Animations/Logo.json", logo_controller())
    write("content/Animations/Logo Cube.json", logo_cube_controller())
    logo_cube.write_png(os.path.join(ROOT, "content", "Textures", "Logo Cube.png"))
    write("content/Animations/Leaderboard Faces.json",
          faces_controller([("Scoreboard", "Scoreboard Face"), ("Leaderboard", "Leaderboard Face")]))
    write("content/Animations/HowTo Faces.json",
          faces_controller([("Section Selection", "Sections"), ("Content", "Guide Area")]))
    write("content/prefabs/Player Rank Panel.json", rank_row_prefab())
