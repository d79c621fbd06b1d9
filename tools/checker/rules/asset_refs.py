"""Every other packed JSON file: each text that is a path into the packed assets (a picture, clip, video or
data file) must name a file that exists, so content files of the games are covered as they come."""
import os

ROOTS = ("LoadableAssets/", "Textures/", "Audio/", "GameConfigurations/", "GameInfo/")
# These have rules of their own, with their own messages.
OWN_RULES = {"Audio/AudioItems.json", "GameConfigurations/Words.json"}


def walk(value, path):
    if isinstance(value, dict):
        for key, item in value.items():
            yield from walk(item, f"{path}.{key}" if path else key)
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from walk(item, f"{path}[{index}]")
    elif isinstance(value, str):
        yield path, value


def check(ctx):
    for root, _, files in os.walk(ctx.assets):
        for name in sorted(files):
            if not name.endswith(".json"):
                continue
            relative = os.path.relpath(os.path.join(root, name), ctx.assets).replace(os.sep, "/")
            if relative in OWN_RULES:
                continue
            data = ctx.load_json(relative)
            if data is None:
                continue
            for path, text in walk(data, ""):
                if text.startswith(ROOTS) and " " not in text and not ctx.resolves(text):
                    ctx.problem(relative, path or "(value)", f"names {text}, which does not exist")
