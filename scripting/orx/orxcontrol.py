
# The control part of "orx": the input controls a script declares, and their state saved
# beside the report (".pyrpt").
import ast
import os.path
import pprint

_ORX_ERROR_CONTROL_CREATE_SET = "Error creating control set."
_ORX_ERROR_CONTROL_SAMPLE_NODATA = "Error accessing sample data."
_ORX_ERROR_CONTROL_UNIDENTIFIED_SAMPLE = "Can not identify sample of type: %s."
_ORX_ERROR_CONTROL_ADD_NODATA = "Error:  No control data was passed to add."
_ORX_ERROR_CONTROL_ADD_NOSET = "Could not access a set of controls when controls.add() was called.  Create a named set of controls before adding a control."
_ORX_ERROR_CONTROL_ADD_NOID = "Error creating control:  A unique id is required."
_ORX_ERROR_CONTROL_ADD_BADVAL = "Error creating control:  In improper value was supplied"
_ORX_ERROR_CONTROL_ADD_FORMAT = "Error creating control:  The control set is uninterpretable."
_ORX_ERROR_CONTROL_GET_NOTSTRING = "Error getting control value:  The control id must be a string."
_ORX_ERROR_CONTROL_NORESULT = "Error getting control value:  requested control ID did not return a result."
_ORX_ERROR_CONTROL_GET_BADID = "Error getting control value:  The control id %s was not found."
_ORX_ERROR_CONTROL_UPDATE = "Error accessing the control list from the application."


class Sample:
    def __init__(self, data):
        self.data = {} if data is None else data

    def ok(self):
        return bool(self.data)


class PhysisorptionSample(Sample):
    def adsorption(self):
        try:
            return {"relative pressure": self.data["relative pressure"],
                    "quantity adsorbed": self.data["quantity adsorbed"]}
        except Exception:
            raise _OrxException(_ORX_ERROR_CONTROL_SAMPLE_NODATA)


class MercurySample(Sample):
    def intrusion(self):
        try:
            start = self.data["start index"]
            result = {}
            for key in ("pressure", "diameter", "volume"):
                values = self.data[key]
                result[key] = values[:start[1]] if len(start) > 1 else values
            return result
        except Exception:
            raise _OrxException(_ORX_ERROR_CONTROL_SAMPLE_NODATA)


def _ReadSavedState(path):
    # The saved state is a literal the pretty printer wrote; anything else in the file
    # (code above all) counts as no saved state and is never run.
    try:
        with open(path, encoding="utf-8") as stream:
            state = ast.literal_eval(stream.read())
        return state["parameters"]
    except Exception:
        return None


class _OrxControl:
    def __call__(self, set_id='controls'):
        _CheckType([_MULTI])
        try:
            _control.append({"set id": set_id, "control set": []})
        except Exception:
            raise _OrxException(_ORX_ERROR_CONTROL_CREATE_SET)
        return self

    def add(self, newcontrol=None):
        _CheckType([_MULTI])
        if not newcontrol:
            raise _OrxException(_ORX_ERROR_CONTROL_ADD_NODATA)
        if not _control:
            raise _OrxException(_ORX_ERROR_CONTROL_ADD_NOSET)
        if "id" not in newcontrol:
            raise _OrxException(_ORX_ERROR_CONTROL_ADD_NOID)
        try:
            _control[-1]["control set"].append(newcontrol)
        except Exception:
            raise _OrxException(_ORX_ERROR_CONTROL_ADD_FORMAT)
        return self

    def add_numeric(self, type='double', id='', label='', value=None, units='', minval=None, maxval=None):
        return self.add({"type": "numeric", "subtype": type, "id": id, "label": label, "value": value,
                         "units": units, "min": minval, "max": maxval})

    def add_static(self, type='text', id='', value=''):
        return self.add({"type": "static", "subtype": type, "id": id, "value": value})

    def add_checkbox(self, id='', value=True):
        return self.add({"type": "checkbox", "id": id, "value": value})

    def add_fileselect(self, id='', value='', label='Select file...', default_description=''):
        return self.add({"type": "file select", "id": id, "value": value, "label": label,
                         "default description": default_description})

    def add_checklistbox(self, id='', value=[], label='Select Reports'):
        return self.add({"type": "listbox", "subtype": "checklist", "id": id, "value": value, "label": label})

    def add_subdialog(self, id='', modal=True, label='range', value=None, controls=''):
        return self.add({"type": "subdialog", "modal": modal, "controls": controls, "id": id, "label": label,
                         "value": value if value else label})

    def add_textedit(self, id='', value=''):
        self.add({"type": "text", "id": id, "value": value})

    def add_dftmodel(self, id='', sample_id=''):
        self.add({"type": "dft model", "id": id, "sample id": sample_id, "value": {}})

    def add_xbars(self, id='', type='range', value=None):
        if value is None:
            pair = (None, None)
        else:
            if len(value) < 2:
                return self
            try:
                pair = tuple(None if v is None else float(v) for v in value[:2])
            except Exception:
                raise _OrxException(_ORX_ERROR_CONTROL_ADD_BADVAL)
        return self.add({"type": "xbar", "subtype": type, "id": id, "value": pair})

    def add_sample(self, id='', type='', label='', default_description=''):
        if type not in ("physisorption", "mercury"):
            raise _OrxException(_ORX_ERROR_CONTROL_UNIDENTIFIED_SAMPLE % type)
        return self.add({"type": "sample", "subtype": type, "id": id, "value": {}, "label": label,
                         "default description": default_description})

    def getcontrol(self, ctrl_id):
        try:
            for controlSet in _control:
                for entry in controlSet["control set"]:
                    if entry["id"] == ctrl_id:
                        return entry
            return {}
        except Exception:
            raise _OrxException(_ORX_ERROR_CONTROL_GET_BADID % ctrl_id)

    def getvalue(self, ctrl_id):
        _CheckType([_MULTI])
        if not isinstance(ctrl_id, str):
            raise _OrxException(_ORX_ERROR_CONTROL_GET_NOTSTRING)
        entry = self.getcontrol(ctrl_id)
        if not entry:
            raise _OrxException(_ORX_ERROR_CONTROL_NORESULT)
        if entry.get("type") == "sample":
            if entry.get("subtype") == "physisorption":
                return PhysisorptionSample(entry.get("value"))
            if entry.get("subtype") == "mercury":
                return MercurySample(entry.get("value"))
            raise _OrxException(_ORX_ERROR_CONTROL_UNIDENTIFIED_SAMPLE % entry.get("subtype"))
        return entry["value"]

    def done(self):
        _CheckType([_MULTI])
        notify = _param["notify"]
        path = notify["save directory"] + notify["save name"] + ".pyrpt"
        updates = None
        if notify["do read state"] and os.path.isfile(path):
            updates = _ReadSavedState(path)
        if updates is None:
            updates = _param["control"]
        try:
            for controlSet in updates:
                if "control set" not in controlSet:
                    continue
                for entry in controlSet["control set"]:
                    target = self.getcontrol(entry["id"])
                    if target:
                        target["value"] = entry["value"]
        except _OrxException:
            raise
        except Exception:
            raise _OrxException(_ORX_ERROR_CONTROL_UPDATE)
        if notify["do write state"]:
            with open(path, "w", encoding="utf-8") as stream:
                stream.write(pprint.pformat({"report id": "unified method", "report version": "1.0",
                                             "parameters": _control}, indent=1, width=100000))
        return self

    def is_print_mode(self):
        return _param["notify"]["do print"]


control = _OrxControl()
