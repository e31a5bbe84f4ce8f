#!/usr/bin/env python3
"""Makes the 3-D flywheel view's model and normal map: make_flywheel.py APP_BIN_DIR

Writes APP_BIN_DIR/models/flywheel.obj (the flywheel on its shaft and bearings in a gimbal ring with its
trunnions; triangles only, every corner with position, texture coordinate and normal) and
APP_BIN_DIR/textures/NormalMap.png (512 x 256 RGBA, both sides powers of two as OpenGL ES 2.0 wants them).

Model units: the wheel's radius is 1, its axis is Y (the spin axis), the trunnions lie on X (the tilt
axis). The view scales the model by 0.3.

The normal map is an atlas; each part's texture coordinates fall in its region:
  u 0    .. 0.5    the wheel's flat faces, mapped from above (u = 0.25 + 0.25 x, v = 0.5 + 0.5 z; the
                   underside mirrored in z): turning marks, eight bolt heads on the hub, six pockets in
                   the web
  u 0.5  .. 0.75   turned cylinders (v = 0.5 + 0.4 y): grooves around the circumference
  u 0.75 .. 0.875  the gimbal's paint: flat
  u 0.875 .. 1     smooth steel: flat
RGB is the normal in the tangent frame the view gives each corner (the tangent is the corner's normal
crossed with X on faces that look up or down, and with Y elsewhere; the bitangent is normal x tangent),
so the bumps shade the way they would on the real part. Alpha is the material: 255 bare steel, 0 paint.
Everything is computed, so the output is the same on every run.
"""

import math
import os
import struct
import sys
import zlib

SEGMENTS = 96  # around the spin axis

# Profiles (radius, height) from the top of the axis outwards and back along the underside.
WHEEL = [(0.0, 0.30), (0.20, 0.30), (0.24, 0.27), (0.28, 0.14), (0.78, 0.14), (0.84, 0.22),
         (0.87, 0.26), (0.97, 0.26), (1.0, 0.23), (1.0, -0.23), (0.97, -0.26), (0.87, -0.26),
         (0.84, -0.22), (0.78, -0.14), (0.28, -0.14), (0.24, -0.27), (0.20, -0.30), (0.0, -0.30)]
SHAFT = [(0.0, 0.90), (0.07, 0.90), (0.07, -0.90), (0.0, -0.90)]
HOUSING_TOP = [(0.0, 1.15), (0.16, 1.15), (0.20, 1.11), (0.20, 0.86), (0.16, 0.82), (0.07, 0.82)]
HOUSING_BOTTOM = [(r, -y) for r, y in reversed(HOUSING_TOP)]
RING_RADIUS = 1.19     # the gimbal ring's centre line, in the XY plane
RING_DEPTH = 0.08      # half its extent along Z
RING_THICKNESS = 0.05  # half its radial extent
TRUNNION = [(0.0, 1.47), (0.13, 1.47), (0.13, 1.40), (0.09, 1.40), (0.09, 1.16)]  # (radius, x)
TRUNNION_SEGMENTS = 32

# Atlas regions.
PAINT_UV = (0.81, 0.5)
SMOOTH_STEEL_UV = (0.94, 0.5)
FLAT_FACE = 0.95  # |normal.y| above which a face of revolution is mapped from above


def disc_uv(x, z, underside):
    return 0.25 + 0.24 * x, 0.5 + 0.48 * (-z if underside else z)


def groove_uv(fraction_around, y):
    return 0.55 + 0.15 * fraction_around, 0.5 + 0.4 * y


class Mesh:
    def __init__(self):
        self.lists = {'v': [], 'vt': [], 'vn': []}
        self.index = {'v': {}, 'vt': {}, 'vn': {}}
        self.faces = []

    def _add(self, kind, values):
        key = tuple(round(c, 5) + 0.0 for c in values)
        if key not in self.index[kind]:
            self.lists[kind].append(key)
            self.index[kind][key] = len(self.lists[kind])
        return self.index[kind][key]

    def corner(self, position, uv, normal):
        length = math.sqrt(sum(c * c for c in normal)) or 1.0
        return (self._add('v', position), self._add('vt', uv),
                self._add('vn', [c / length for c in normal]))

    def triangle(self, a, b, c):
        if len({a[0], b[0], c[0]}) == 3:  # no slivers where a profile meets the axis
            self.faces.append((a, b, c))

    def quad(self, a, b, c, d):
        self.triangle(a, b, c)
        self.triangle(a, c, d)

    def write(self, path):
        with open(path, 'w', encoding='ascii') as out:
            out.write('# The flywheel on its gimbal, made by make_flywheel.py; triangles only.\n')
            for x, y, z in self.lists['v']:
                out.write(f'v {x:.5f} {y:.5f} {z:.5f}\n')
            for u, v in self.lists['vt']:
                out.write(f'vt {u:.5f} {v:.5f}\n')
            for x, y, z in self.lists['vn']:
                out.write(f'vn {x:.5f} {y:.5f} {z:.5f}\n')
            for face in self.faces:
                out.write('f ' + ' '.join('%d/%d/%d' % corner for corner in face) + '\n')


def revolve(mesh, profile, place, uv_of, segments=SEGMENTS):
    """A surface of revolution, flat across each profile segment and smooth around. `profile` holds
    (radius, along) points in clockwise order (with "along" pointing up, outwards is on the left of each
    segment); place(along, p, q) puts a point (and, being linear, a normal) into the model."""
    for (r0, a0), (r1, a1) in zip(profile, profile[1:]):
        normal_r, normal_a = -(a1 - a0), (r1 - r0)
        for k in range(segments):
            corners = []
            for step, (r, a) in ((k, (r0, a0)), (k, (r1, a1)), (k + 1, (r1, a1)), (k + 1, (r0, a0))):
                angle = 2 * math.pi * step / segments
                c, s = math.cos(angle), math.sin(angle)
                position = place(a, r * c, r * s)
                normal = place(normal_a, normal_r * c, normal_r * s)
                corners.append(mesh.corner(position, uv_of(position, normal, step / segments), normal))
            mesh.quad(*corners)


def about_y(along, p, q):
    return (p, along, -q)


def steel_uv(position, normal, fraction_around):
    length = math.sqrt(sum(c * c for c in normal))
    if abs(normal[1]) / length > FLAT_FACE:
        return disc_uv(position[0], position[2], normal[1] < 0)
    return groove_uv(fraction_around, position[1])


def shaft_uv(position, normal, fraction_around):
    return groove_uv(fraction_around, position[1])


def paint_uv(position, normal, fraction_around):
    return PAINT_UV


def gimbal_ring(mesh):
    """A ring of rectangular section around the wheel, in the plane of the spin and tilt axes."""
    sides = [((1, 0), (1, -1), (1, 1)), ((0, 1), (1, 1), (-1, 1)),
             ((-1, 0), (-1, 1), (-1, -1)), ((0, -1), (-1, -1), (1, -1))]  # (normal, from, to) in (radial, z)
    for k in range(SEGMENTS):
        for (nr, nz), start, end in sides:
            corners = []
            for step, (er, ez) in ((k, start), (k, end), (k + 1, end), (k + 1, start)):
                angle = 2 * math.pi * step / SEGMENTS
                c, s = math.cos(angle), math.sin(angle)
                radius = RING_RADIUS + er * RING_THICKNESS
                position = (radius * c, radius * s, ez * RING_DEPTH)
                normal = (nr * c, nr * s, nz)
                corners.append(mesh.corner(position, PAINT_UV, normal))
            mesh.quad(*corners)


def trunnions(mesh):
    """The pins of the tilt axis, on both sides of the ring."""
    for side in (1, -1):
        revolve(mesh, TRUNNION, lambda along, p, q, side=side: (side * along, p, q),
                lambda *_: SMOOTH_STEEL_UV, TRUNNION_SEGMENTS)


# ---- The normal map --------------------------------------------------------------------------------

WIDTH, HEIGHT = 512, 256
DISC_WIDTH = WIDTH // 2
GROOVES_END = WIDTH * 3 // 4
PAINT_END = WIDTH * 7 // 8
BOLTS = [(0.17 * math.cos(2 * math.pi * i / 8 + math.pi / 8),
          0.17 * math.sin(2 * math.pi * i / 8 + math.pi / 8)) for i in range(8)]
POCKETS = [(0.53 * math.cos(2 * math.pi * i / 6), 0.53 * math.sin(2 * math.pi * i / 6)) for i in range(6)]


def smoothstep(edge0, edge1, x):
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def disc_height(x, z):
    """Height above the wheel's flat faces, in model units, at (x, z)."""
    r = math.hypot(x, z)
    h = 0.0012 * math.sin(2 * math.pi * 14 * r)  # turning marks
    for bx, bz in BOLTS:
        d = math.hypot(x - bx, z - bz) / 0.03
        if d < 1:
            h += 0.02 * math.sqrt(1 - d * d)
    for px, pz in POCKETS:
        d = math.hypot(x - px, z - pz)
        h -= 0.012 * smoothstep(0.105, 0.085, d)
    return h


def groove_height(y):
    return 0.0015 * math.sin(2 * math.pi * 12 * y)


def normal_map():
    """Rows of RGBA bytes, the top row first (texture coordinate v = 0)."""
    heights = []
    for row in range(HEIGHT):
        v = (row + 0.5) / HEIGHT
        line = []
        for col in range(GROOVES_END):
            u = (col + 0.5) / WIDTH
            if col < DISC_WIDTH:
                line.append(disc_height((u - 0.25) / 0.24, (v - 0.5) / 0.48))
            else:
                line.append(groove_height((v - 0.5) / 0.4))
        heights.append(line)

    def at(row, col, lo, hi):
        return heights[min(max(row, 0), HEIGHT - 1)][min(max(col, lo), hi - 1)]

    def pixel(mx, my):
        length = math.sqrt(mx * mx + my * my + 1.0)
        return [round(127.5 + 127.5 * c / length) for c in (mx, my, 1.0)]

    disc_step = 2 * 0.24 / WIDTH * 2  # model units between the neighbours a difference spans, along x
    disc_step_z = 0.48 / HEIGHT * 2
    groove_step = 1 / (0.4 * HEIGHT) * 2
    rows = []
    for row in range(HEIGHT):
        out = bytearray()
        for col in range(WIDTH):
            if col < DISC_WIDTH:
                dx = (at(row, col + 1, 0, DISC_WIDTH) - at(row, col - 1, 0, DISC_WIDTH)) / disc_step
                dz = (at(row + 1, col, 0, DISC_WIDTH) - at(row - 1, col, 0, DISC_WIDTH)) / disc_step_z
                out += bytes(pixel(dz, dx) + [255])  # tangent -Z, bitangent -X on the top face
            elif col < GROOVES_END:
                dy = (at(row + 1, col, DISC_WIDTH, GROOVES_END) -
                      at(row - 1, col, DISC_WIDTH, GROOVES_END)) / groove_step
                out += bytes(pixel(0.0, dy) + [255])  # tangent around, bitangent -Y on a cylinder
            elif col < PAINT_END:
                out += bytes([128, 128, 255, 0])
            else:
                out += bytes([128, 128, 255, 255])
        rows.append(bytes(out))
    return rows


def write_png(path, rows):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    raw = b''.join(b'\x00' + row for row in rows)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n')
        out.write(chunk(b'IHDR', struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 6, 0, 0, 0)))
        out.write(chunk(b'IDAT', zlib.compress(raw, 9)))
        out.write(chunk(b'IEND', b''))


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_flywheel.py APP_BIN_DIR')
    root = sys.argv[1]
    os.makedirs(os.path.join(root, 'models'), exist_ok=True)
    os.makedirs(os.path.join(root, 'textures'), exist_ok=True)

    mesh = Mesh()
    revolve(mesh, WHEEL, about_y, steel_uv)
    revolve(mesh, SHAFT, about_y, shaft_uv)
    revolve(mesh, HOUSING_TOP, about_y, paint_uv)
    revolve(mesh, HOUSING_BOTTOM, about_y, paint_uv)
    gimbal_ring(mesh)
    trunnions(mesh)
    mesh.write(os.path.join(root, 'models', 'flywheel.obj'))
    write_png(os.path.join(root, 'textures', 'NormalMap.png'), normal_map())


if __name__ == '__main__':
    main()
