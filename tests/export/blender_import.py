# Imports one glTF file into an empty Blender scene, headless, and prints one JSON object on
# stdout: each mesh object's name and triangle count. Run by Blender itself:
#   blender -b --factory-startup --python-exit-code 1 --python blender_import.py -- FILE
import json
import sys

import bpy
import numpy

# Debian's Blender 3.4 glTF importer still names numpy.bool, an alias numpy 1.24 removed; it meant
# the builtin bool.
if "bool" not in numpy.__dict__:
    numpy.bool = bool

file = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=file)
counts = {}
for obj in bpy.context.scene.objects:
    if obj.type != "MESH":
        continue
    mesh = obj.data
    mesh.calc_loop_triangles()
    counts[obj.name] = len(mesh.loop_triangles)
print("VELKOR-IMPORT " + json.dumps(counts, sort_keys=True))
