#!/usr/bin/env python3
# Writes the midnight scenes (content/Scenes/StageM0N.json), their templates (content/prefabs/Midnight/)
# and animations (content/Animations/Midnight/) from the designs in content-src/midnight/scenes.json.
# Every scene has the same rig (camera, mist, canvases, home dialog, buttons, sounds, day panel);
# a design names its text files, its next scene, its mist colours and, if it has one, its event script.
# Run: tools/midnight/midnight_scenes.py
import json, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scenejson'))
from scene_json import MIXER, MUSIC_GROUP, ROOT, audio_source, controller, fade, image, rect, stretch, ui, write  # noqa: E402

WHITE = [1, 1, 1, 1]
INK = [0.93, 0.94, 1.0, 1]
NIGHT = [0.03, 0.035, 0.07, 1]
PLANE_WORDS, PLANE_WIPE = 20, 15
# A phrase wraps inside this width, so at its largest (x 1.15) it stays on screen when the phrase
# file moves it sideways by up to a tenth of the screen's width.
ZOOM_IN_WIDTH = 720


def text(value, size, color=INK, raycast=False, align='MIDDLE_CENTER'):
    return {'type': 'Text', 'text': value, 'fontSize': size, 'alignment': align, 'color': color, 'raycastTarget': raycast}


def animations():
    a = 'Animations/Midnight/'
    write(a + 'Zoom In Text.json', controller('Zoom', [{'name': 'Zoom', 'clip': {
        'curves': [
            {'path': 'Phrase', 'property': 'localScale', 'keys': [[0, [0.55, 0.55, 1]], [1.2, [1, 1, 1]], [4.6, [1.15, 1.15, 1]]]},
            {'path': 'Phrase', 'component': 'Text', 'field': 'color.a', 'keys': [[0, 0], [1.0, 1], [3.4, 1], [4.6, 0]]}],
        'events': [{'time': 4.6, 'function': 'DestroyIt'}]}}], []))
    write(a + 'Wipeable Panel.json', controller('Idle', [
        {'name': 'Idle'},
        {'name': 'Fade-out', 'clip': fade('', 'Image', 'color.a', [[0, 0.18], [0.5, 0]], 0.5,
                                         [{'time': 0.5, 'function': 'DestoryIt'}])}], ['Fade-out']))
    write(a + 'Word.json', controller('Appear', [
        {'name': 'Appear', 'clip': fade('', 'Text', 'color.a', [[0, 0], [0.5, 1]])},
        {'name': 'Fade-out', 'clip': fade('', 'Text', 'color.a', [[0, 1], [1.2, 0]])}], ['Fade-out']))
    # A hanger is the line a word is written on: it pulses while empty and rests dim under its word.
    write(a + 'Hanger.json', controller('Blink', [
        {'name': 'Blink', 'clip': dict(fade('Line', 'Image', 'color.a', [[0, 0.3], [0.6, 0.95], [1.2, 0.3]]), loop=True)},
        {'name': 'Idle', 'clip': fade('Line', 'Image', 'color.a', [[0, 0.95], [0.2, 0.55]])},
        {'name': 'Fade-out', 'clip': fade('Line', 'Image', 'color.a', [[0, 0.55], [1.0, 0]])}], ['Blink', 'Idle', 'Fade-out']))
    write(a + 'Shelf Instruction.json', controller('Appear', [
        {'name': 'Appear', 'clip': fade('', 'Text', 'color.a', [[0, 0], [0.8, 0.8]])},
        {'name': 'Fade-out', 'clip': fade('', 'Text', 'color.a', [[0, 0.8], [1.0, 0]])}], ['Fade-out']))
    sky = lambda to: fade('', 'Camera', 'backgroundColor', [[0, NIGHT], [1.8, to]])
    write(a + 'Midnight Camera.json', controller('Night', [
        {'name': 'Night'},
        {'name': 'Darken', 'clip': sky([0.01, 0.01, 0.025, 1])},
        {'name': 'Brighten1', 'clip': sky([0.16, 0.2, 0.34, 1])},
        {'name': 'Brighten2', 'clip': sky([0.2, 0.24, 0.38, 1])},
        {'name': 'Rage', 'clip': sky([0.22, 0.02, 0.03, 1])},
        {'name': 'Calm', 'clip': fade('', 'Camera', 'backgroundColor', [[0, [0.22, 0.02, 0.03, 1]], [2.5, NIGHT]])}],
        ['Darken', 'Brighten1', 'Brighten2', 'Rage', 'Calm']))
    write(a + 'Music.json', controller('Playing', [
        {'name': 'Playing'},
        {'name': 'Fade-out', 'clip': fade('', 'AudioSource', 'volume', [[0, 0.6], [3.0, 0]])}], ['Fade-out']))
    write(a + 'Heartbeat.json', controller('Beat', [
        {'name': 'Beat'},
        {'name': 'Fade-out', 'clip': fade('', 'AudioSource', 'volume', [[0, 0.9], [4.0, 0]], 4.0,
                                         [{'time': 4.0, 'function': 'DestorySelf'}])}], ['Fade-out']))
    write(a + 'Day Panel.json', controller('Show', [{'name': 'Show', 'clip': {
        'curves': [
            {'path': '', 'component': 'Image', 'field': 'color.a', 'keys': [[0, 0], [1.0, 0.9]]},
            {'path': 'Day Text', 'component': 'Text', 'field': 'color.a', 'keys': [[0, 0], [1.0, 0], [2.0, 1]]}],
        'length': 3.5, 'events': [{'time': 3.5, 'function': 'DelayedLoadNextScene'}]}}], []))
    write(a + 'Event Panel.json', controller('Show', [
        {'name': 'Show', 'clip': fade('', 'Text', 'color.a', [[0, 0], [0.8, 0.85]])},
        {'name': 'Fade-out', 'clip': fade('', 'Text', 'color.a', [[0, 0.85], [1.2, 0]])}], ['Fade-out']))
    write(a + 'Memory.json', controller('Remember', [{'name': 'Remember', 'clip': {
        'curves': [{'path': 'Memory Canvas/Memory Text', 'component': 'Text', 'field': 'color.a',
                    'keys': [[0, 0], [0.8, 1], [3.2, 1], [4.0, 0]]}],
        'events': [{'time': 4.0, 'function': 'SwitchCamera'}]}}], []))


def scaled():
    return {'type': 'RelativeSizedRect', 'multiplier': 1, 'keepRatio': True, 'mode': 'SCALE'}


def prefabs():
    p = 'prefabs/Midnight/'
    write(p + 'Zoom In Text.json', {'kind': 'prefab', 'root': ui('Zoom In Text', rect((ZOOM_IN_WIDTH, 160)), [
        scaled(), {'type': 'ZoomInText'},
        {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Zoom In Text'}],
        [ui('Phrase', stretch(), [text('', 60)])], active=False)})
    write(p + 'Wipeable Panel.json', {'kind': 'prefab', 'root': ui('Wipeable Panel', rect((860, 190)), [
        image([1, 1, 1, 0.18], raycast=True), scaled(),
        audio_source('Sounds/Midnight/Rub', loop=True, volume=0, playOnAwake=True),
        {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Wipeable Panel'},
        {'type': 'WipeablePanel', 'wipeableText': 'Wipeable Panel/Text', 'ASRC': 'Wipeable Panel', 'anim': 'Wipeable Panel'}],
        [ui('Text', stretch(), [text('', 54)])], active=False)})
    write(p + 'Word Panel.json', {'kind': 'prefab', 'root': ui('Word Panel', rect((200, 110)), [
        image([1, 1, 1, 0.001], raycast=True), scaled(),
        {'type': 'InteractablePanel', 'interactableText': 'Word Panel/Word'}],
        [ui('Word', stretch(), [text('', 46), {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Word'}])],
        active=False)})
    # The drop area is the word's own size; what shows is the line under it.
    write(p + 'Hanger.json', {'kind': 'prefab', 'root': ui('Hanger', rect((200, 110)), [
        {'type': 'BoxCollider2D', 'size': [200, 110]},
        {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Hanger'},
        {'type': 'InteractableTextHanger'}],
        [ui('Line', rect((176, 6), (0, -40)), [image([0.85, 0.88, 1, 0.3])])], active=False, tag='HANGER')})
    for n in range(1, 6):
        gap = 214
        points = [ui(f'Point {i}', rect((0, 0), ((i - (n - 1) / 2) * gap, -560)), []) for i in range(n)]
        instruction = ui('Instruction', rect((1000, 90), (0, -680)), [
            text('', 40, [0.85, 0.88, 1, 0]),
            {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Shelf Instruction'}])
        write(p + f'Shelf {n}.json', {'kind': 'prefab', 'root': ui(f'Shelf {n}', rect((1080, 200)), [
            scaled(), {'type': 'InteractableTextShelf', 'hangerPrefab': 'prefabs/Midnight/Hanger',
                       'hangerPointArray': [f'Shelf {n}/Point {i}' for i in range(n)],
                       'instructionText': f'Shelf {n}/Instruction', 'instructionKey': 'MIDNIGHT_WORDS_HINT'}],
            points + [instruction])})


def button(name, pos, amin, label_key, label, target, method):
    return ui(name, rect((230, 100), pos, amin), [
        image([1, 1, 1, 0.12], raycast=True), {'type': 'Button', 'onClick': [{'target': target, 'method': method}]}],
        [ui(label_key, stretch(), [text(label, 38)])])


def scene(title, d):
    wipe = d.get('wipeable', False)
    plane = PLANE_WIPE if wipe else PLANE_WORDS
    ev = d.get('event', {})
    objects = []
    objects.append({'name': 'Midnight Camera', 'components': [
        {'type': 'Camera', 'orthographic': True, 'orthographicSize': 9.6, 'nearClipPlane': 0.3, 'farClipPlane': 200, 'clearFlags': 'SOLID_COLOR',
         'backgroundColor': NIGHT},
        {'type': 'GlitchEffect', 'enabled': False, 'intensity': 0.8},
        {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Midnight Camera'}]})
    objects.append({'name': 'Mist', 'transform': {'position': [0, 0, 34]}, 'components': [
        {'type': 'ParticleSystem', 'main': {'startLifetime': 9, 'startSpeed': 0.35, 'startSize': 1.4, 'startColor': d['mist'],
                                            'maxParticles': 120},
         'emission': {'rateOverTime': 14}, 'shape': {'shapeType': 'BOX', 'scale': [14, 22, 6]}},
        {'type': 'MidnightMist', 'multiplier': 1}]})
    canvas_children = [ui('Day Panel', stretch(), [image([0, 0, 0, 0]), {'type': 'DayText'},
                                                   {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Day Panel'}],
                          [ui('Day Text', rect((1000, 200)), [text('', 84), {'type': 'RelativeSizedText', 'multiplier': 1},
                                                              {'type': 'StaticNamedObject', 'key': d['dayKey']}],
                              tag='STATIC NAMED')], active=False)]
    event_components = []
    if 'panel' in ev:
        canvas_children.insert(0, ui('Event Panel', rect((-60, 180), (0, 0), (0, 0.87), (1, 0.87)), [
            text('', 64, [1, 1, 1, 0.85]), {'type': 'RelativeSizedText', 'multiplier': 1},
            {'type': 'StaticNamedObject', 'key': ev['panel']},
            {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Event Panel'}], active=False, tag='STATIC NAMED'))
    objects.append(ui('Midnight Canvas', {}, [
        {'type': 'Canvas', 'renderMode': 'SCREEN_SPACE_CAMERA', 'worldCamera': 'Midnight Camera', 'planeDistance': plane}],
        canvas_children))
    objects.append(ui('Midnight Button Canvas', {}, [
        {'type': 'Canvas', 'renderMode': 'SCREEN_SPACE_OVERLAY', 'sortingOrder': 10},
        {'type': 'CanvasScaler', 'uiScaleMode': 'SCALE_WITH_SCREEN_SIZE', 'referenceResolution': [1080, 1920], 'matchWidthOrHeight': 0}], [
        button('Home Button', (160, -90), (0, 1), 'MIDNIGHT_HOME_TEXT', 'Home', 'Midnight Manager', 'OnHomeButtonClicked'),
        button('Skip Button', (-160, -90), (1, 1), 'MIDNIGHT_SKIP_TEXT', 'Skip', 'Midnight Manager', 'OnSkipClicked')]))
    # The home dialog is drawn over the scene as it is: no blur.
    home_dialog = {'type': 'Dialog', 'shade': 'Midnight Home Canvas/Midnight Home Overlay Panel', 'blur': False,
                   'locksTouch': False}
    home_panel = ui('Midnight Home Panel', rect((840, 520)), [image([0.1, 0.11, 0.18, 0.96], raycast=True), home_dialog], [
        ui('HOME_PANEL_TEXT', rect((760, 220), (0, 90)), [text('', 46)]),
        ui('HOME_PANEL_OK_BTN', rect((330, 120), (-180, -150)), [image([1, 1, 1, 0.15], raycast=True), {'type': 'Button'}],
           [ui('HOME_PANEL_OK_TEXT', stretch(), [text('', 42)])]),
        ui('HOME_PANEL_HOME_CANCEL_BTN', rect((330, 120), (180, -150)), [image([1, 1, 1, 0.15], raycast=True), {'type': 'Button'}],
           [ui('HOME_PANEL_CANCEL_TEXT', stretch(), [text('', 42)])])], active=False)
    objects.append(ui('Midnight Home Canvas', {}, [
        {'type': 'Canvas', 'renderMode': 'SCREEN_SPACE_OVERLAY', 'sortingOrder': 20},
        {'type': 'CanvasScaler', 'uiScaleMode': 'SCALE_WITH_SCREEN_SIZE', 'referenceResolution': [1080, 1920], 'matchWidthOrHeight': 0}], [
        ui('Midnight Home Overlay Panel', stretch(), [image([0, 0, 0, 0.6], raycast=True), {'type': 'MidnightHomeOverlayPanel'}], active=False),
        home_panel]))
    sound = lambda name, clip, *group, **kw: {'name': name, 'components': [
        audio_source('Sounds/Midnight/' + clip, *group, **dict({'playOnAwake': False}, **kw))]}
    bgm = sound('BGM ASRC', 'Midnight Music', MUSIC_GROUP, loop=True, playOnAwake=True, volume=0.6)
    bgm['components'].append({'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Music'})
    objects.append({'name': 'Midnight Sounds', 'components': [], 'children': [
        bgm, sound('Darken ASRC', 'Darken'), sound('Brighten ASRC', 'Brighten'), sound('Accepted ASRC', 'Accepted'),
        sound('Wrong ASRC', 'Wrong'), sound('Button ASRC', 'Button'), sound('Hanger ASRC', 'Hanger On')]})
    objects.append(sound('Wiped ASRC', 'Wiped'))
    if ev.get('heartbeat'):
        objects.append({'name': 'Heartbeat', 'active': False, 'components': [
            audio_source('Sounds/Midnight/Heartbeat', loop=True, volume=0.9, playOnAwake=True),
            {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Heartbeat'},
            {'type': 'HeartbeatSound', 'fadeoutTime': 30}]})
    if 'memory' in ev:
        objects.append({'name': 'Memory', 'active': False, 'components': [
            {'type': 'Animator', 'runtimeAnimatorController': 'Animations/Midnight/Memory'},
            {'type': 'StageM05Memory', 'mainCam': 'Midnight Camera', 'memory': 'Memory'}], 'children': [
            {'name': 'Memory Camera', 'components': [{'type': 'Camera', 'orthographic': True, 'orthographicSize': 9.6, 'depth': 5,
                                                     'clearFlags': 'SOLID_COLOR', 'backgroundColor': [0.32, 0.26, 0.18, 1]},
                                                    {'type': 'NoiseEffect'}]},
            ui('Memory Canvas', {}, [{'type': 'Canvas', 'renderMode': 'SCREEN_SPACE_CAMERA', 'worldCamera': 'Memory/Memory Camera',
                                      'planeDistance': 10},
                                     {'type': 'CanvasScaler', 'uiScaleMode': 'SCALE_WITH_SCREEN_SIZE',
                                      'referenceResolution': [1080, 1920], 'matchWidthOrHeight': 0}],
               [ui('Memory Text', rect((1000, 400)), [text('', 60, [1, 0.95, 0.85, 1]),
                                                      {'type': 'StaticNamedObject', 'key': ev['memory']}], tag='STATIC NAMED')])]})
    event = {'type': ev['type']} if ev else None
    if 'panel' in ev:
        event['panel'] = 'Midnight Canvas/Event Panel'
    if ev.get('heartbeat'):
        event.update({'mistRageColor': ev['rage'], 'mist': 'Mist', 'heartbeat': 'Heartbeat'})
    if 'memory' in ev:
        event.update({'memory': 'Memory', 'mainCam': 'Midnight Camera'})
    texts = ['Midnight Button Canvas/Home Button/MIDNIGHT_HOME_TEXT', 'Midnight Button Canvas/Skip Button/MIDNIGHT_SKIP_TEXT',
             'Midnight Home Canvas/Midnight Home Panel/HOME_PANEL_TEXT',
             'Midnight Home Canvas/Midnight Home Panel/HOME_PANEL_OK_BTN/HOME_PANEL_OK_TEXT',
             'Midnight Home Canvas/Midnight Home Panel/HOME_PANEL_HOME_CANCEL_BTN/HOME_PANEL_CANCEL_TEXT',
             'Midnight Canvas/Day Panel/Day Text']
    if 'panel' in ev:
        texts.append('Midnight Canvas/Event Panel')
    if 'memory' in ev:
        texts.append('Memory/Memory Canvas/Memory Text')
    manager = {'type': 'MidnightManager', 'zoomInTextFile': d['zoomInTextFile'], 'interactableTextFile': d.get('interactableTextFile', ''),
               'nextScene': d['nextScene'], 'mist': 'Mist', 'zoomInTextPrefab': 'prefabs/Midnight/Zoom In Text',
               'interactableTextPrefab': 'prefabs/Midnight/Word Panel', 'wipeableTextPrefab': 'prefabs/Midnight/Wipeable Panel',
               'mistBrightColor': d['mistBright'], 'mistDarkColor': d['mistDark'],
               'shelfPrefabArray': [f'prefabs/Midnight/Shelf {n}' for n in range(1, 6)], 'midnightCanvas': 'Midnight Canvas',
               'bgmASRC': 'Midnight Sounds/BGM ASRC', 'darkenASRC': 'Midnight Sounds/Darken ASRC',
               'brightenASRC': 'Midnight Sounds/Brighten ASRC', 'accepetedASRC': 'Midnight Sounds/Accepted ASRC',
               'wrongASRC': 'Midnight Sounds/Wrong ASRC',
               'buttonASRC': 'Midnight Sounds/Button ASRC', 'hangerASRC': 'Midnight Sounds/Hanger ASRC',
               'hangerOnSound': 'Sounds/Midnight/Hanger On', 'hangerOffSound': 'Sounds/Midnight/Hanger Off',
               'isWipeable': wipe, 'midnightButtonCanvas': 'Midnight Button Canvas',
               'homeButton': 'Midnight Button Canvas/Home Button', 'skipButton': 'Midnight Button Canvas/Skip Button'}
    # The scene's table is kept: each word group's shelf takes its instruction from it.
    components = [{'type': 'UITextManager', 'subUITextFileName': 'Midnight_UI_Text', 'storeUITextTarget': 'SUB',
                   'subUITextList': [{'target': t} for t in texts]}]
    if event:
        manager['midnightEvent'] = 'Midnight Manager'
        components.append(event)
    objects.append({'name': 'Midnight Manager', 'components': components + [manager]})
    # The stored volumes apply from the scene's start; the first scene of a run keeps its frame-rate meter.
    objects.append({'name': 'Audio Mixer Manager', 'components': [{'type': 'AudioMixerManager', 'audioMixer': MIXER}]})
    objects.append({'name': 'FPS Counter', 'prefab': 'prefabs/FPS Counter'})
    write(f'Scenes/{title}.json', {'kind': 'scene', 'objects': objects})


def main():
    with open(os.path.join(ROOT, 'content-src', 'midnight', 'scenes.json')) as f:
        designs = json.load(f)
    animations()
    prefabs()
    for title, design in designs.items():
        scene(title, design)


if __name__ == '__main__':
    main()
