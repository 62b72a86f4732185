#!/usr/bin/env python3
# Writes the ending's rig (content/prefabs/Ending/), its animations (content/Animations/Ending/) and
# its three timelines (content/Timelines/Ending/), and the e-mail's timeline and rig
# (content/Timelines/Email/, content/prefabs/Email/) from content-src/ending/ending.json. The stage
# scene itself (Stage807) comes from its stage design, which adds these prefabs.
# Run: tools/ending/ending_scenes.py
import json, math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'scenejson'))
from scene_json import MUSIC_GROUP, ROOT, audio_source, controller, fade, image, rect, stretch, ui, write  # noqa: E402

INK = [1.0, 0.92, 0.96, 1]
PINK = [0.98, 0.49, 0.74, 1]
CRACK_WIDTH = 7


def text(value, size, color=INK, align='MIDDLE_CENTER', style=None, raycast=False):
    t = {'type': 'Text', 'text': value, 'fontSize': size, 'alignment': align, 'color': color, 'raycastTarget': raycast}
    if style:
        t['fontStyle'] = style
    return t


def overlay(name, order, children, active=True):
    return ui(name, {}, [{'type': 'Canvas', 'renderMode': 'SCREEN_SPACE_OVERLAY', 'sortingOrder': order},
                         {'type': 'CanvasScaler', 'uiScaleMode': 'SCALE_WITH_SCREEN_SIZE',
                          'referenceResolution': [1080, 1920], 'matchWidthOrHeight': 0}], children, active)


def button(name, pos, amin, label_key, method, target='Ending Manager'):
    return ui(name, rect((230, 100), pos, amin), [
        image([0.1, 0.04, 0.07, 0.55], raycast=True), {'type': 'Button', 'onClick': [{'target': target, 'method': method}]}],
        [ui(label_key, stretch(), [text('', 38)])])


A = 'Animations/Ending/'


def animations(d):
    brighten = d['inGame']['brighten']
    write(A + 'In-game Camera.json', controller('Idle', [
        {'name': 'Idle'},
        {'name': 'Brighten', 'clip': {
            'length': brighten['length'],
            'curves': [{'path': 'In-game Effects/Brightness', 'component': 'Image', 'field': 'color.a',
                        'keys': [[0, 0], [brighten['whiteFrom'], 0.85]]}],
            'events': [{'time': t, 'function': f} for t, f in brighten['events']]}}], ['Brighten']))
    # A crack snaps open; at its fade-out it spreads into the white and is gone.
    write(A + 'Crack.json', controller('Show', [
        {'name': 'Show', 'clip': {'curves': [{'path': '', 'property': 'localScale', 'keys': [[0, [0.6, 0.6, 1]], [0.12, [1, 1, 1]]]}]}},
        {'name': 'Fade-out', 'clip': {'curves': [{'path': '', 'property': 'localScale', 'keys': [[0, [1, 1, 1]], [0.5, [1.3, 1.3, 1]]]}],
                                      'events': [{'time': 0.5, 'function': 'DestroySelf'}]}}], ['Fade-out']))
    write(A + 'White Panel.json', controller('Cover', [
        {'name': 'Cover', 'clip': fade('', 'Image', 'color.a', [[0, 0], [1.4, 1]])},
        {'name': 'Fade-out', 'clip': fade('', 'Image', 'color.a', [[0, 1], [2.5, 0]], 2.5)}], ['Fade-out']))
    write(A + 'Sound.json', controller('Playing', [
        {'name': 'Playing'},
        {'name': 'Fade-out', 'clip': fade('', 'AudioSource', 'volume', [[0, 0.7], [2.5, 0]])}], ['Fade-out']))
    write(A + 'Insertion Text.json', controller('Show', [{'name': 'Show', 'clip': {
        'curves': [{'path': 'Phrase', 'component': 'Text', 'field': 'color.a', 'keys': [[0, 0], [0.8, 1], [3.2, 1], [4.4, 0]]},
                   {'path': 'Phrase', 'property': 'localScale', 'keys': [[0, [0.9, 0.9, 1]], [4.4, [1.06, 1.06, 1]]]}],
        'events': [{'time': 4.4, 'function': 'DestroyIt'}]}}], []))
    light = d['cutScene2']['fadeOut']
    write(A + 'Morning Light.json', controller('Light', [
        {'name': 'Light', 'clip': fade('', 'Image', 'color.a', [[0, 0], [light[1] - light[0], 1]])}], []))
    write(A + 'Subtitle.json', controller('Show', [{'name': 'Show', 'clip': {
        'curves': [{'path': 'Normal Text', 'component': 'Text', 'field': 'color.a', 'keys': [[0, 0], [0.3, 1]]},
                   {'path': 'Italic Text', 'component': 'Text', 'field': 'color.a', 'keys': [[0, 0], [0.3, 1]]}]}}], []))


def crack(c):
    segments = []
    k = 0
    for line in c['lines']:
        for (x0, y0), (x1, y1) in zip(line, line[1:]):
            k += 1
            length = math.hypot(x1 - x0, y1 - y0)
            angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
            node = ui(f'Segment {k}', rect((round(length + CRACK_WIDTH), CRACK_WIDTH), ((x0 + x1) / 2, (y0 + y1) / 2)),
                      [image([1, 1, 1, 0.9])])
            node['rectTransform']['rotation'] = [0, 0, round(angle, 2)]
            segments.append(node)
    return ui(c['name'], stretch(), [{'type': 'Animator', 'runtimeAnimatorController': A + 'Crack'},
                                      {'type': 'DestroyByItself'}], segments, active=False)


def panel(i, x, y, w, h, color, turn=0):
    node = ui(f'Panel {i + 1}', rect((w, h), (x, y)), [image(color)])
    if turn:
        node['rectTransform']['rotation'] = [0, 0, turn]
    return node


def panels(shot, name):
    return ui(name, stretch(), [], [panel(i, *p) for i, p in enumerate(shot['panels'])], active=False)


def subtitles(n, c):
    return ui(f'Subtitles {n}', rect((960, 260), (0, -700), (0.5, 0.5)), [
        {'type': 'Subtitles', 'fileName': c['subtitleFile'],
         'subtitlesTextNormal': f'Ending Manager/Ending Canvas/Cut Scene {n}/Subtitles {n}/Normal Text',
         'subtitlesTextItalic': f'Ending Manager/Ending Canvas/Cut Scene {n}/Subtitles {n}/Italic Text',
         'scalingMultiplier': 0},
        {'type': 'Animator', 'runtimeAnimatorController': A + 'Subtitle'}], [
        ui('Normal Text', stretch(), [text('', 48)]),
        ui('Italic Text', stretch(), [text('', 48, [1, 0.78, 0.88, 1], style='ITALIC')])])


def insertion(n, index):
    return ui(f'Insertion {n}', stretch(), [{'type': 'EndingInsertion', 'manager': 'Ending Manager',
                                            'insertionCanvas': f'Ending Manager/Ending Canvas/Cut Scene {n}/Insertion {n}',
                                            'index': index}], active=False)


def cut_scene_timeline(n, c):
    tracks = [{'type': 'activation', 'path': f'Shot {i + 1}', 'intervals': [shot['interval']], 'postPlayback': 'leaveAsIs'}
              for i, shot in enumerate(c['shots'])]
    tracks.append({'type': 'activation', 'path': f'Subtitles {n}', 'intervals': c['subtitles'], 'postPlayback': 'inactive'})
    tracks.append({'type': 'activation', 'path': f'Insertion {n}', 'intervals': [[0, c['duration']]], 'postPlayback': 'leaveAsIs'})
    if 'fadeOut' in c:
        tracks.append({'type': 'activation', 'path': 'Fade Out', 'intervals': [c['fadeOut']], 'postPlayback': 'leaveAsIs'})
    tracks.append({'type': 'audio', 'path': 'Theme', 'start': 0})
    write(f'Timelines/Ending/Cut Scene {n}.json', {'kind': 'timeline', 'duration': c['duration'], 'tracks': tracks})


def cut_scene(n, c):
    cut_scene_timeline(n, c)
    kids = [panels(shot, f'Shot {i + 1}') for i, shot in enumerate(c['shots'])]
    kids += [subtitles(n, c), insertion(n, c['insertionFile']),
             {'name': 'Theme', 'components': [
                 audio_source('Sounds/Ending/Ending Theme', MUSIC_GROUP, loop=True, volume=0.7, playOnAwake=False),
                 {'type': 'Animator', 'runtimeAnimatorController': A + 'Sound'}]}]
    if 'fadeOut' in c:
        # The morning light takes the picture as the music fades.
        kids.append(ui('Fade Out', stretch(), [
            image([1, 0.97, 0.95, 0]), {'type': 'Animator', 'runtimeAnimatorController': A + 'Morning Light'},
            {'type': 'UIFadeout', 'animList': [f'Ending Manager/Ending Canvas/Cut Scene {n}/Theme']}], active=False))
    return ui(f'Cut Scene {n}', stretch(), [
        {'type': 'PlayableDirector', 'playableAsset': f'Timelines/Ending/Cut Scene {n}', 'playOnAwake': False},
        {'type': 'TimelineManager', 'director': f'Ending Manager/Ending Canvas/Cut Scene {n}', 'timelineIndex': 1 if n == 1 else 3}],
        kids)


CREDITS_BACKDROP = [0.03, 0.01, 0.02, 1]
HALF_SCREEN = 960  # of the reference height: the ending's canvases scale with the 9:16 picture
# The home and skip buttons stand in the top 140 units. The roll goes behind a band of the backdrop
# under them, through a fade of a few steps, so no credit ever passes under a button.
CREDITS_CLEAR_TOP = 200
CREDITS_FADE = 90
CREDITS_FADE_STEPS = 5


def credits_cover():
    band = ui('Credits Cover', rect((0, CREDITS_CLEAR_TOP), (0, -CREDITS_CLEAR_TOP / 2), (0, 1), (1, 1)),
              [image(CREDITS_BACKDROP)])
    step = CREDITS_FADE / CREDITS_FADE_STEPS
    fade_steps = [ui(f'Credits Fade {i + 1}', rect((0, step), (0, -CREDITS_CLEAR_TOP - step * (i + 0.5)), (0, 1), (1, 1)),
                     [image(CREDITS_BACKDROP[:3] + [round(1 - (i + 1) / (CREDITS_FADE_STEPS + 1), 3)])])
                  for i in range(CREDITS_FADE_STEPS)]
    return [band] + fade_steps


def credits(c):
    # The entries stand one under another, each as tall as the design says, and roll up from
    # below the screen until the last is well behind the cover under the buttons: halfway up it.
    roll, top = [], 0
    for entry in c['lines']:
        h = entry['height']
        roll.append(ui(entry['key'], rect((1000, h), (0, top - h / 2)),
                       [text('', entry['size'], PINK if entry.get('title') else INK, 'UPPER_CENTER')]))
        top -= h
    write('Timelines/Ending/Credits.json', {'kind': 'timeline', 'duration': c['duration'], 'tracks': [
        {'type': 'animation', 'path': 'Credits Roll', 'start': 0, 'clip': {
            'length': c['duration'],
            'curves': [{'path': '', 'component': 'RectTransform', 'field': 'anchoredPosition',
                        'keys': [[0, [0, -1100]], [c['duration'], [0, HALF_SCREEN - CREDITS_CLEAR_TOP / 2 - top]]]}]}},
        {'type': 'audio', 'path': 'Theme', 'start': 0}]})
    return ui('Ending Credits', stretch(), [
        {'type': 'PlayableDirector', 'playableAsset': 'Timelines/Ending/Credits', 'playOnAwake': False},
        {'type': 'TimelineManager', 'director': 'Ending Manager/Ending Canvas/Ending Credits', 'timelineIndex': 2}], [
        ui('Credits Backdrop', stretch(), [image(CREDITS_BACKDROP)]),
        ui('Credits Roll', rect((1000, 0), (0, -1100)), [], roll)] + credits_cover() + [
        {'name': 'Theme', 'components': [
            audio_source('Sounds/Ending/Ending Theme', MUSIC_GROUP, loop=True, volume=0.5, playOnAwake=False)]}])


def ending_prefab(d):
    g = d['inGame']
    m = 'Ending Manager/'
    # The ending's own buttons and dialog read "Ending_UI_Text"; the credits are the story's, in the
    # shared table.
    texts = [m + 'Ending Buttons/Ending Home Button/ENDING_HOME_TEXT', m + 'Ending Buttons/Ending Skip Button/ENDING_SKIP_TEXT',
             m + 'Ending Home Canvas/Ending Home Panel/ENDING_HOME_PANEL_TEXT',
             m + 'Ending Home Canvas/Ending Home Panel/HOME_PANEL_OK_BTN/ENDING_HOME_PANEL_OK_TEXT',
             m + 'Ending Home Canvas/Ending Home Panel/HOME_PANEL_HOME_CANCEL_BTN/ENDING_HOME_PANEL_CANCEL_TEXT']
    credit_texts = [m + 'Ending Canvas/Ending Credits/Credits Roll/' + entry['key'] for entry in d['credits']['lines']]
    # The home dialog is drawn over the cut-scenes as they are: no blur.
    home_dialog = {'type': 'Dialog', 'shade': 'Ending Manager/Ending Home Canvas/Ending Home Overlay Panel', 'blur': False,
                   'locksTouch': False}
    home_panel = ui('Ending Home Panel', rect((840, 520)), [image([0.2, 0.06, 0.13, 0.97], raycast=True), home_dialog], [
        ui('ENDING_HOME_PANEL_TEXT', rect((760, 220), (0, 90)), [text('', 46)]),
        ui('HOME_PANEL_OK_BTN', rect((330, 120), (-180, -150)), [
            image([0.98, 0.49, 0.74, 0.35], raycast=True),
            {'type': 'Button', 'onClick': [{'target': 'Ending Manager', 'method': 'OnHomeOkButtonClicked'}]}],
           [ui('ENDING_HOME_PANEL_OK_TEXT', stretch(), [text('', 42)])]),
        ui('HOME_PANEL_HOME_CANCEL_BTN', rect((330, 120), (180, -150)), [
            image([0.98, 0.49, 0.74, 0.35], raycast=True),
            {'type': 'Button', 'onClick': [{'target': 'Ending Manager', 'method': 'CloseHomePanel'}]}],
           [ui('ENDING_HOME_PANEL_CANCEL_TEXT', stretch(), [text('', 42)])])], active=False)
    in_game = {'name': 'In-game Camera', 'components': [
        {'type': 'Animator', 'runtimeAnimatorController': A + 'In-game Camera'},
        {'type': 'IngameCamera', 'glitchTime': g['glitchTime'],
         'ambientNoiseASRC': m + 'In-game Camera/Ambient Noise',
         'crackAnimArr': [m + 'In-game Camera/In-game Effects/' + c['name'] for c in g['cracks']],
         'switchingASRC': m + 'In-game Camera/Switching', 'whitePanel': m + 'White Cover/White Panel'},
        ], 'children': [
        overlay('In-game Effects', 35, [crack(c) for c in g['cracks']] +
                [ui('Brightness', stretch(), [image([1, 0.95, 0.98, 0])])]),
        {'name': 'Ambient Noise', 'components': [
            audio_source('Sounds/Ending/Ambient Noise', loop=True, volume=0.7, playOnAwake=True),
            {'type': 'Animator', 'runtimeAnimatorController': A + 'Sound'}]},
        {'name': 'Switching', 'components': [audio_source('Sounds/Ending/Switching', playOnAwake=False)]}]}
    root = {'name': 'Ending Manager', 'components': [
        {'type': 'UITextManager', 'basicUITextList': [{'target': t} for t in credit_texts],
         'subUITextFileName': 'Ending_UI_Text', 'subUITextList': [{'target': t} for t in texts]},
        {'type': 'EndingInsertionManager', 'fileNameList': d['insertionFiles'],
         'zoomInTextPrefab': 'prefabs/Ending/Insertion Text'},
        {'type': 'EndingManager',
         'cutSceneHead': m + 'Cut Scene Head', 'cutScene1': m + 'Ending Canvas/Cut Scene 1',
         'cutScene2': m + 'Ending Canvas/Cut Scene 2', 'endingCredits': m + 'Ending Canvas/Ending Credits',
         'subtitlesObj1': m + 'Ending Canvas/Cut Scene 1/Subtitles 1', 'subtitlesObj2': m + 'Ending Canvas/Cut Scene 2/Subtitles 2',
         'whitePanelAnim': m + 'White Cover/White Panel', 'homeButton': m + 'Ending Buttons/Ending Home Button',
         'skipButton': m + 'Ending Buttons/Ending Skip Button', 'homePanel': m + 'Ending Home Canvas/Ending Home Panel', 'buttonASRC': m + 'Button ASRC',
         'cutscene1Director': m + 'Ending Canvas/Cut Scene 1'}], 'children': [
        in_game,
        {'name': 'Cut Scene Head', 'components': [
            {'type': 'Camera', 'orthographic': True, 'orthographicSize': 9.6, 'depth': -20, 'cullingMask': 0,
             'clearFlags': 'SOLID_COLOR', 'backgroundColor': [0.06, 0.02, 0.04, 1]}]},
        overlay('Ending Canvas', 40, [cut_scene(1, d['cutScene1']), credits(d['credits']), cut_scene(2, d['cutScene2'])]),
        overlay('Ending Buttons', 50, [button('Ending Home Button', (160, -90), (0, 1), 'ENDING_HOME_TEXT', 'OpenHomePanel'),
                                       button('Ending Skip Button', (-160, -90), (1, 1), 'ENDING_SKIP_TEXT', 'OnSkipButtonClicked')]),
        overlay('Ending Home Canvas', 55, [
            ui('Ending Home Overlay Panel', stretch(), [image([0, 0, 0, 0.6], raycast=True), {'type': 'EndingHomeOverlayPanel'}],
               active=False), home_panel]),
        overlay('White Cover', 60, [ui('White Panel', stretch(), [
            image([1, 0.97, 0.99, 0]), {'type': 'Animator', 'runtimeAnimatorController': A + 'White Panel'}], active=False)]),
        {'name': 'Button ASRC', 'components': [
            audio_source('Sounds/Midnight/Button', playOnAwake=False)]}]}
    write('prefabs/Ending/Ending.json', {'kind': 'prefab', 'root': root})
    write('prefabs/Ending/Insertion Text.json', {'kind': 'prefab', 'root': ui('Insertion Text', rect((900, 140)), [
        {'type': 'Animator', 'runtimeAnimatorController': A + 'Insertion Text'}, {'type': 'ZoomInText'}],
        [ui('Phrase', stretch(), [text('', 40, [1, 0.9, 0.95, 1])])], active=False)})


def email(d):
    e = d['email']
    # The e-mail stays on screen under its input mode until the stage takes its place.
    write('Timelines/Email/' + e['scene'] + '.json', {'kind': 'timeline', 'duration': e['duration'], 'tracks': [
        {'type': 'activation', 'path': 'Email Canvas', 'intervals': [e['shown']], 'postPlayback': 'leaveAsIs'}]})
    m = 'Email Event/'
    panel = m + 'Email Canvas/Email Panel/'
    blue = [0.6, 0.85, 1, 1]
    # The stage under the e-mail starts hidden, so this object starts the scene's frame rate. The
    # e-mail's camera has no image effects (no post-processing, no bloom for the manager to lower and
    # return): the stage covers it from the moment the e-mail ends, and effects there would be drawn
    # every frame for nothing.
    write('prefabs/Email/Email Event.json', {'kind': 'prefab', 'root': {'name': 'Email Event', 'components': [
        {'type': 'SceneFramerate'},
        {'type': 'PlayableDirector', 'playableAsset': 'Timelines/Email/' + e['scene'], 'playOnAwake': True},
        {'type': 'EmailEventManager', 'emailCanvas': m + 'Email Canvas',
         'emailContextText': panel + 'Email Context', 'emailContextFileName': e['emailFile'],
         'inputMode': panel + 'Input Mode'},
        {'type': 'UITextManager', 'basicUITextList': [{'target': panel + 'Input Mode/EMAIL_INPUT_MODE'}]}],
        'children': [
            {'name': 'Email Camera', 'components': [
                {'type': 'Camera', 'orthographic': True, 'orthographicSize': 9.6, 'depth': -10, 'cullingMask': 0,
                 'clearFlags': 'SOLID_COLOR', 'backgroundColor': [0.02, 0.02, 0.03, 1]}]},
            overlay('Email Canvas', 45, [ui('Email Backdrop', stretch(), [image([0.02, 0.02, 0.03, 1])]),
                ui('Email Panel', rect((960, 1400), (0, 80)), [image([0.07, 0.08, 0.1, 1])], [
                    # A window's title bar, with no title: the letter says who it is for.
                    ui('Title Bar', rect((960, 70), (0, 665)), [image([0.6, 0.85, 1, 0.16])]),
                    *[ui(f'Title Bar Dot {i + 1}', rect((22, 22), (-440 + 40 * i, 665)), [image([0.6, 0.85, 1, 0.5])])
                      for i in range(3)],
                    ui('Email Context', rect((880, 1100), (0, 40)), [text('', 40, [0.92, 0.94, 1, 1], 'UPPER_LEFT'),
                                                                    {'type': 'EmailContextText'}]),
                    ui('Input Mode', rect((880, 120), (0, -600)), [], [
                        ui('Input Line', rect((880, 3), (0, 60)), [image([0.6, 0.85, 1, 0.5])]),
                        ui('EMAIL_INPUT_MODE', stretch(), [text('', 46, blue, 'MIDDLE_LEFT')])], active=False)])],
                    active=True)]}})


def main():
    with open(os.path.join(ROOT, 'content-src', 'ending', 'ending.json')) as f:
        d = json.load(f)
    animations(d)
    ending_prefab(d)
    email(d)


if __name__ == '__main__':
    main()
