"""The shared look's definitions (gradients, face parts, icons, badges, frames) by id. A picture names what it
uses with href="#id" or url(#id); only those and what they in turn use are written into it."""
import re
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
REF = re.compile(r'(?:href="#|url\(#)([\w-]+)')
ET.register_namespace("", SVG)


class Defs:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        defs = root.find(f"{{{SVG}}}defs")
        self._style = ""
        self._blocks = {}
        self._owner = {}
        for element in defs:
            text = ET.tostring(element, encoding="unicode").replace(f' xmlns="{SVG}"', "")
            if element.tag == f"{{{SVG}}}style":
                self._style = text
                continue
            top = element.get("id")
            self._blocks[top] = text
            for inner in element.iter():
                if inner.get("id"):
                    self._owner[inner.get("id")] = top

    def needed(self, body):
        """The definitions the body refers to, in an order where each comes after nothing it needs."""
        seen, order, todo = set(), [], list(REF.findall(body))
        while todo:
            ref = todo.pop()
            top = self._owner.get(ref)
            if top is None or top in seen:
                continue
            seen.add(top)
            order.append(top)
            todo.extend(REF.findall(self._blocks[top]))
        return self._style + "".join(self._blocks[t] for t in order)


def document(defs, width, height, view_box, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view_box}">'
            f"<defs>{defs.needed(body)}</defs>{body}</svg>\n")
