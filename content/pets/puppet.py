"""Puts a pet into a rig, and keys it. README.md shows how to use it."""

import math

from pack import ease, sampled

from . import anatomy

_LAG_KEY_RATE = 20
_LAG_STEP = 1 / 120
_LAG_SETTLE_SECONDS = 0.25


class Puppet:
    """The bones and slots of a pet in a rig, named as in anatomy.py, with the feet at the origin of `parent`.

    `pets` is {skin: Pet}, so one puppet may be any of several pets. `size` scales the drawings, and `pose`
    gives joints a resting angle.
    """

    def __init__(self, rig, pets, size, parent="root", at=(0, 0), pose=None):
        self.rig = rig
        self.pets = pets
        self.pet = next(iter(pets.values()))
        self.size = size
        self.joints = {}
        self._pose = pose or {}
        for name, joint in anatomy.joints(self.pet).items():
            if joint.parent:
                self.add_joint(name, *joint)
            else:
                self.joints[name] = joint
                rig.bone(name, parent, at, self._pose.get(name, 0))

    def add_joint(self, name, parent, pivot):
        x, y = self.joints[parent].pivot
        self.joints[name] = anatomy.Joint(parent, pivot)
        self.rig.bone(name, parent, ((pivot[0] - x) * self.size, (y - pivot[1]) * self.size),
                      self._pose.get(name, 0))

    def add_slot(self, name, joint, scale=1, **options):
        """A slot for pictures that are drawn in their place on the figure."""
        x, y = self.joints[joint].pivot
        self.rig.slot(name, joint, at=(-x * self.size, y * self.size), scale=scale, **options)

    def fill(self, skin, slot, pictures):
        named = pictures if isinstance(pictures, dict) else {slot: pictures}
        self.rig.skin(skin, {slot: {name: picture.scaled(self.size) for name, picture in named.items()}})

    def add_layers(self, turn=0, wearing=lambda pet: {}, behind=()):
        """Adds the slots. `wearing(pet)` is {layer: picture}; the layers named in `behind` go to the very back."""
        dressed = {skin: {name: wearing(pet).get(name) or layer.pictures
                          for name, layer in anatomy.layers(pet, turn).items()} for skin, pet in self.pets.items()}
        for name, layer in sorted(anatomy.layers(self.pet).items(), key=lambda item: item[0] not in behind):
            filled = {skin: pictures[name] for skin, pictures in dressed.items() if pictures[name]}
            if filled:
                self.add_slot(name, layer.joint)
            for skin, pictures in filled.items():
                self.fill(skin, name, pictures)
        return self

    def act(self, name, duration, loop=False):
        """`with puppet.act(...) as act:` keys an animation; ears, tail and hair follow through by themselves."""
        return Act(self, self.rig.animation(name, duration), loop)

    def key_eyes(self, animation, letter, keys):
        animation.picture("eye" + letter, {0: "open", **keys})


class Act:
    """An animation of a puppet. It has all the methods of an animation, and these for a pet's limbs and face.

    Of a pair of limbs, a positive angle lifts either one outwards.
    """

    def __init__(self, puppet, animation, loop):
        self._puppet = puppet
        self._animation = animation
        self._loop = loop
        self._eyes = {letter: {} for letter in anatomy.SIDES}

    def __getattr__(self, name):
        return getattr(self._animation, name)

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        if error:
            return
        for letter, keys in self._eyes.items():
            self._puppet.key_eyes(self._animation, letter, keys)
        self._follow_through()

    def arms(self, keys, sides="LR"):
        self._pair("arm", keys, sides)

    def legs(self, keys, sides="LR"):
        self._pair("leg", keys, sides)

    def droop(self, keys, sides="LR"):
        """The ears: 1 hangs them, and a little below 0 pricks them up."""
        self._pair("ear", keys, sides, -self._puppet.pet.ear_droop)

    def worry(self, keys):
        """The brows: 1 is sad."""
        self._pair("brow", keys, "LR", -24)

    def eyes(self, keys, sides="LR"):
        for letter in sides:
            self._eyes[letter].update(keys)

    def blink(self, at, then="open"):
        self.eyes({at: "half", at + 0.04: "shut", at + 0.12: "half", at + 0.17: then})

    def mouth(self, keys):
        self.picture("mouth", keys)

    def swing(self, bone, angle, times, start=0, end=None, around=0):
        """Rocks a bone to and fro about an angle, which it also has at both ends."""
        step = ((end or self.duration) - start) / (4 * times)
        keys = {quarter * step: around + angle * (1 if quarter % 4 == 1 else -1) for quarter in range(1, 4 * times, 2)}
        keys[step] = (around + angle, "sineOut")
        self.turn(bone, {0: around, **keys, 4 * times * step: (around, "sineIn")}, at=start)

    def _pair(self, name, keys, sides, factor=1):
        for letter in sides:
            sign = -anatomy.SIDES[letter] * factor
            self.turn(name + letter, {time: (sign * value[0], value[1]) if isinstance(value, tuple) else sign * value
                                      for time, value in keys.items()})

    def _follow_through(self):
        """Hangs ears, tail and hair on springs that the keyed motion of the body shakes."""
        tracks = self.tracks()
        size, looseness = self._puppet.size, self._puppet.pet.ear_swing

        def keyed(bone, prop, axis, time, rest=0):
            return ease.value_at(tracks[bone, prop], time)[axis] if (bone, prop) in tracks else rest

        def height(time):
            lift = sum(keyed(bone, "move", 1, time) for bone in ("pet", "body", "head")) / size
            return lift + 260 * (keyed("pet", "scale", 1, time, 1) * keyed("body", "scale", 1, time, 1) - 1)

        def lean(time):
            return sum(keyed(bone, "turn", 0, time) for bone in ("pet", "body", "head"))

        sag, drag = self._spring(height), self._spring(lean)
        for letter, side in anatomy.SIDES.items():
            self._lag("earLag" + letter, lambda t: looseness * (1.1 * drag(t) - side * 0.45 * sag(t)), 30 * looseness)
        self._lag("tailLag", lambda t: 0.5 * drag(t) - 0.35 * sag(t), 15)
        self._lag("hair", lambda t: 0.3 * drag(t), 3.5)

    def _spring(self, position, hertz=2.6, damping=0.35):
        """A function of time: by how much a mass on a spring lies off the position that pulls it."""
        steps = round(self.duration / _LAG_STEP)
        targets = [position(step * _LAG_STEP) for step in range(steps + 1)]
        stiffness = 2 * math.pi * hertz
        mass, speed = targets[0], 0
        for _ in range(3 if self._loop else 1):  # A loop runs until it has forgotten its start.
            offsets = []
            for target in targets:
                offsets.append(mass - target)
                speed += (stiffness**2 * (target - mass) - 2 * damping * stiffness * speed) * _LAG_STEP
                mass += speed * _LAG_STEP

        def offset(time):
            step = round(time / _LAG_STEP)
            if self._loop:
                return offsets[step % steps]
            return offsets[step] * min(1, (self.duration - time) / _LAG_SETTLE_SECONDS)

        return offset

    def _lag(self, bone, angle, limit):
        self.turn(bone, sampled(lambda part: limit * math.tanh(angle(part * self.duration) / limit), 0, self.duration,
                                _LAG_KEY_RATE))
