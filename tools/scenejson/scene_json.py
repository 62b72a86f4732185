# The JSON pieces the scene generators share: content files, rect transforms, UI objects, images,
# one-curve clips and trigger-driven animator controllers, in the engine's scene format.
import json, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
CONTENT = os.path.join(ROOT, 'content')


def write(rel, data):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write('\n')


# Every sound goes through a group of the game's mixer, so that the volume settings reach it: music
# through the music slider's group, everything else through the sound effects'.
MIXER = 'Audio Mixers/Main Audio Mixer'
MUSIC_GROUP = 'Master/BGM'
SOUND_EFFECT_GROUP = 'Master/SFX'


def audio_source(clip, group=SOUND_EFFECT_GROUP, **fields):
    return dict({'type': 'AudioSource', 'clip': clip}, **fields, outputMixer=MIXER, outputGroup=group)


def rect(size, pos=(0, 0), amin=(0.5, 0.5), amax=None):
    return {'anchorMin': list(amin), 'anchorMax': list(amax or amin), 'sizeDelta': list(size), 'anchoredPosition': list(pos)}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def ui(name, rt, components, children=(), active=True, tag=None):
    node = {'name': name, 'layer': 'UI', 'rectTransform': rt, 'components': components, 'children': list(children)}
    if not active:
        node['active'] = False
    if tag:
        node['tag'] = tag
    return node


def image(color, raycast=False):
    return {'type': 'Image', 'color': color, 'raycastTarget': raycast}


def fade(path, component, field, keys, length=None, events=()):
    clip = {'curves': [{'path': path, 'component': component, 'field': field, 'keys': keys}], 'events': list(events)}
    if length:
        clip['length'] = length
    return clip


def controller(default, states, triggers):
    return {'kind': 'animator', 'parameters': [{'name': t, 'type': 'trigger'} for t in triggers],
            'defaultState': default, 'states': states,
            'anyState': [{'to': t, 'conditions': [t]} for t in triggers]}
