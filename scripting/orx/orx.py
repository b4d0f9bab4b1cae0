# The module "orx" that report scripts run in. The program builds it afresh for every
# run, hands the run's data in through _Initialize and reads the scripts' declarations
# back from the four lists given there.
import io
import logging
import re
import sys
import traceback

import numpy

_MAX_PLOTS = 8 + 1
_MAX_OVERLAYS = 8
_MAX_TABLE_COL = 8
_MAX_TABLE_COL_LEN = 8000
_MAX_SUMMARY_LEN = 8000
_MAX_GRAPHS = 10
_MAX_TABLES = 10
_MAX_SUMMARIES = 10

_ORX_ERROR_INVALID_INSTRUMENT = "A python call has been made which is not supported by a '%s' sample."
_ORX_ERROR_GRAPH_BAD_DATATYPE = "Graphical report title and labels must be convertible to strings; x- and y-data must be convertible to lists of floats; flags must be convertible to bools."
_ORX_ERROR_GRAPH_BAD_ARGTYPE = "Graph (x, y) arguments must be convertible to lists of floats."
_ORX_ERROR_GRAPH_BAD_ARGLEN = "Graph (x, y) data must contain 1 or more values and must be of the same length."
_ORX_ERROR_GRAPH_BAD_ARGLEN_1 = "Graph (x, y) data must contain 1 or more values."
_ORX_ERROR_GRAPH_BAD_ARGLEN_2 = "Graph (x, y) data must be of the same length."
_ORX_ERROR_GRAPH_BAD_OVERLAY_MAX = "Graphical reports are limited to %s data sets." % _MAX_PLOTS
_ORX_ERROR_GRAPH_TOO_MANY = "Maximum number of graphical reports is %s." % _MAX_GRAPHS
_ORX_ERROR_GRAPH_BAD_ADD = "Could not access a graphical report when graph.add() or graph.addyy() was called; create a graphical report before adding graph data."
_ORX_ERROR_GRAPH_CREATE = "Error creating graph."
_ORX_ERROR_GRAPH_BAD_COLOR = "Graph color must be specified as an HTML hex code string (e.g., '#4169e1') or a three-element list or tuple (e.g., [65,105,225])."
_ORX_ERROR_GRAPH_BAD_LINESTYLE = "Graph line style must be one of the specified style strings (e.g., '-', '--', '.', '-.', '-..')."
_ORX_ERROR_GRAPH_BAD_MARKER = "Graph marker style must be one of the specified style strings (e.g., '+', 'o', 'x', '^', 'v', 's', 'd', '8', '~')."
_ORX_ERROR_GRAPH_BAD_GRAPHTYPE = "Graph type must be one of the specified type strings (e.g., 'curve', 'points', 'both', 'hist')."
_ORX_ERROR_TABLE_BAD_DATATYPE = "Tabular report title, table names, and column headers must be convertible to strings; column data must be convertible to a list of strings."
_ORX_ERROR_TABLE_BAD_ARGTYPE = "Table column arguments must be convertible to a list of strings."
_ORX_ERROR_TABLE_BAD_ARGLEN = "Table columns must contain 1 or more values and must be of the same length."
_ORX_ERROR_TABLE_BAD_COL_MAX = "Tables are limited to %s columns." % _MAX_TABLE_COL
_ORX_ERROR_TABLE_BAD_COL_LEN = "Table columns are limited to %s values." % _MAX_TABLE_COL_LEN
_ORX_ERROR_TABLE_TOO_MANY = "Maximum number of tabular reports is %s." % _MAX_TABLES
_ORX_ERROR_TABLE_BAD_ADD = "Could not access a tabular report when table.add() was called; create a tabular report before adding tables."
_ORX_ERROR_TABLE_BAD_ADDCOLUMN = "Could not access a table when table.addcolumn() was called; create a table before adding table columns."
_ORX_ERROR_TABLE_CREATE = "Error creating table."
_ORX_ERROR_SUMMARY_BAD_DATATYPE = "Summary report title and summary section names must be convertible to strings; label and value arguments must be convertible to lists of strings."
_ORX_ERROR_SUMMARY_BAD_ARGTYPE = "Summary label and value arguments must be convertible to lists of strings."
_ORX_ERROR_SUMMARY_BAD_ARGLEN = "Summary labels and values must contain 1 or more values and must be of the same length."
_ORX_ERROR_SUMMARY_BAD_COL_LEN = "Summaries are limited to %s values." % _MAX_SUMMARY_LEN
_ORX_ERROR_SUMMARY_BAD_ADD = "Could not access a summary report when summary.add() was called; create a summary report before adding summary sections."
_ORX_ERROR_SUMMARY_TOO_MANY = "Maximum number of summary reports is %s." % _MAX_SUMMARIES
_ORX_ERROR_SUMMARY_CREATE = "Error creating summary."

_ORX_ERROR_ISOTHERM_BAD_ARG = "Isotherm (press_type='%s') was not expected in orx.isotherm; press_type is 'rel' or 'abs'."
_ORX_ERROR_SAMPLEINFO_BAD_ARG = "Unidentified item keyword in orx.sample_information.\nCall orx.sample_information() with no arguments to see the available keywords'."
_ORX_ERROR_SAMPLEINFO_NAMED_ARG = "Overlay (overlay_number=%%s) was not expected in orx.sample_information; overlay_number should be between 0 and %s," % _MAX_OVERLAYS
_ORX_ERROR_OVERLAY_NAMED_ARG = "Overlay (overlay_number=%%s, press_type='%%s') was not expected in orx.overlay; overlay_number should be between 1 and %s, press_type should be 'rel' or 'abs'." % _MAX_OVERLAYS
_ORX_ERROR_IMPORT_NAMED_ARG = "Imported data (import_number=%%s) was not expected in orx.imported_pore_data; import_number should be between 1 and %s. " % _MAX_OVERLAYS
_ORX_ERROR_ADSORPTIVES_NAMED_ARG = "Adsorptive data (overlay_number=%%s) was not expected in orx.adsorptive_data; overlay_number should be between 0 and %s. " % _MAX_OVERLAYS
_ORX_ERROR_REPORT_BAD_SAMPLENUM = "Identifier (sample_number=%%s) was not expected in orx.report; sample_number should be between 0 and %s. " % _MAX_OVERLAYS
_ORX_ERROR_SAMPLE_INFO_ITEM_NOTAVAIL = "the sample information item '%s' is not available"
_ORX_ERROR_INTRUSION_BAD_XAXIS = "xaxis type not recognized in orx.intrusion or orx.extrusion. xaxis is 'pressure' or 'diameter'  "

_PHYSISORPTION = "Physisorption"
_CHEMISORPTION = "Chemisorption"
_DYNAMIC = "Dynamic Analysis"
_MERCURY = "HgPorosimetry"
_MULTI = "MultiType"

_param = {}
_graph = []
_table = []
_summary = []
_control = []
_lastError = ""
_LastError = ""
_stdout = io.StringIO()
_stderr = io.StringIO()

# The module's own trace, switched off: its calls write nothing.
_log = logging.getLogger("orx")
_log.addHandler(logging.NullHandler())
_log.propagate = False
_log.disabled = True


class _OrxException(Exception):
    def __init__(self, message):
        global _lastError, _LastError
        stack = traceback.format_stack()
        if stack:
            value = stack[0] + message
            _lastError = value
        else:
            value = message
            _lastError = "Unknown error"
        _LastError = _lastError
        Exception.__init__(self, value)
        self.value = value

    def __str__(self):
        return repr(self.value)


def _CheckType(allowed):
    dataType = _param.get("DataType", "?")
    if dataType not in allowed:
        raise _OrxException(_ORX_ERROR_INVALID_INSTRUMENT % dataType)


def _Initialize(graphdata, tabledata, summarydata, controldata, params):
    global _graph, _table, _summary, _control
    _graph = graphdata
    _table = tabledata
    _summary = summarydata
    _control = controldata
    for key in params.keys():
        _param[key] = params[key]
    sys.stdout = _stdout
    sys.stderr = _stderr
    return None


def _Flat(values):
    return numpy.ravel(numpy.array(values))


def _Range(value):
    if value is None:
        return (None, None)
    low, high = value
    return (None if low is None else float(low), None if high is None else float(high))


_HEX_COLOR = re.compile("^#[a-fA-F0-9]{6}$")
_LINE_STYLES = {"-": 0, "--": 1, ".": 2, "-.": 3, "-..": 4}
_MARKERS = {"+": 0, "o": 1, "0": 1, "x": 2, "^": 3, "v": 4, "s": 5, "d": 6, "8": 7, "~": 8, "": 9, "a": 10}
_GRAPH_TYPES = {"h": 0, "hist": 0, "c": 1, "curve": 1, "p": 2, "points": 2, "b": 3, "both": 3}


def _Color(color):
    try:
        if color is None:
            value = -1
        elif isinstance(color, str):
            if not _HEX_COLOR.match(color):
                raise ValueError
            value = int(color[1:3], 16) + 256 * int(color[3:5], 16) + 65536 * int(color[5:7], 16)
        else:
            if len(color) != 3:
                raise ValueError
            red, green, blue = [abs(int(c)) % 256 for c in color]
            value = red + 256 * green + 65536 * blue
        if value < -1 or value > 16777215:
            raise ValueError
        return value
    except Exception:
        raise _OrxException(_ORX_ERROR_GRAPH_BAD_COLOR)


class _OrxGraph:
    def __call__(self, title='User Graph', xlabel='X axis', ylabel='Y axis', yylabel='YY axis',
                 xlinear=True, ylinear=True, yylinear=True, xrange=None, yrange=None, yyrange=None,
                 xbars_id=''):
        try:
            title, xlabel, ylabel, yylabel = str(title), str(xlabel), str(ylabel), str(yylabel)
            xlinear, ylinear, yylinear = bool(xlinear), bool(ylinear), bool(yylinear)
        except Exception:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_DATATYPE)
        if len(_graph) >= _MAX_GRAPHS:
            raise _OrxException(_ORX_ERROR_GRAPH_TOO_MANY)
        xrange, yrange, yyrange = _Range(xrange), _Range(yrange), _Range(yyrange)
        try:
            xbars_id = str(xbars_id)
        except Exception:
            xbars_id = ''
        try:
            _graph.append({"title": title, "xlabel": xlabel, "ylabel": ylabel, "yylabel": yylabel,
                           "xlinear": xlinear, "ylinear": ylinear, "yylinear": yylinear,
                           "xrange": xrange, "yrange": yrange, "yyrange": yyrange,
                           "xbars_id": xbars_id, "graph": []})
        except Exception:
            raise _OrxException(_ORX_ERROR_GRAPH_CREATE)
        return self

    def add(self, name, x, y, yyaxis=False, color=None, linestyle='-', marker='a', graphtype='both'):
        if not _graph:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_ADD)
        curves = _graph[-1]["graph"]
        try:
            x, y = _Flat(x), _Flat(y)
        except Exception:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_ARGTYPE)
        try:
            if name == '':
                name = "Data Set %d" % (len(curves) + 1)
            name, yyaxis = str(name), bool(yyaxis)
            x, y = [float(v) for v in x], [float(v) for v in y]
        except Exception:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_DATATYPE)
        if len(x) == 0:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_ARGLEN_1)
        if len(x) != len(y):
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_ARGLEN_2)
        if len(curves) >= _MAX_PLOTS:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_OVERLAY_MAX)
        color = _Color(color)
        if linestyle not in _LINE_STYLES:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_LINESTYLE)
        if marker is None:
            marker = ''
        if str(marker).lower() not in _MARKERS:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_MARKER)
        if str(graphtype).lower() not in _GRAPH_TYPES:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_GRAPHTYPE)
        try:
            curves.append({"name": name, "x": x, "y": y, "yaxis": not yyaxis, "color": color,
                           "linestyle": _LINE_STYLES[linestyle], "marker": _MARKERS[str(marker).lower()],
                           "graphtype": _GRAPH_TYPES[str(graphtype).lower()]})
        except Exception:
            raise _OrxException(_ORX_ERROR_GRAPH_BAD_ADD)
        return self

    def addyy(self, name, xx, yy):
        return self.add(name, xx, yy, yyaxis=True)


class _OrxTable:
    def __call__(self, title='User Table'):
        try:
            title = str(title) if title != '' else "User Table"
        except Exception:
            raise _OrxException(_ORX_ERROR_TABLE_BAD_DATATYPE)
        if len(_table) >= _MAX_TABLES:
            raise _OrxException(_ORX_ERROR_TABLE_TOO_MANY)
        try:
            _table.append({"title": title, "tables": []})
        except Exception:
            raise _OrxException(_ORX_ERROR_TABLE_CREATE)
        return self

    def addtable(self, name):
        if not _table:
            raise _OrxException(_ORX_ERROR_TABLE_BAD_ADD)
        tables = _table[-1]["tables"]
        try:
            name = str(name) if name != '' else "Table %d" % (len(tables) + 1)
        except Exception:
            raise _OrxException(_ORX_ERROR_TABLE_BAD_DATATYPE)
        tables.append({"name": name, "columns": []})
        return self

    def addcolumn(self, header, values):
        if not _table or not _table[-1]["tables"]:
            raise _OrxException(_ORX_ERROR_TABLE_BAD_ADDCOLUMN)
        columns = _table[-1]["tables"][-1]["columns"]
        if len(columns) >= _MAX_TABLE_COL:
            raise _OrxException(_ORX_ERROR_TABLE_BAD_COL_MAX)
        try:
            values = _Flat(values)
        except Exception:
            raise _OrxException(_ORX_ERROR_TABLE_BAD_ARGTYPE)
        try:
            if header == '':
                header = "Column %d" % (len(columns) + 1)
            column = [str(header)] + [str(v) for v in values]
        except Exception:
            raise _OrxException(_ORX_ERROR_TABLE_BAD_DATATYPE)
        if len(values) == 0 or (columns and len(column) != len(columns[-1])):
            raise _OrxException(_ORX_ERROR_TABLE_BAD_ARGLEN)
        if len(values) > _MAX_TABLE_COL_LEN:
            raise _OrxException(_ORX_ERROR_TABLE_BAD_COL_LEN)
        columns.append(column)
        return self


class _OrxSummary:
    def __call__(self, title='User Summary'):
        try:
            title = str(title) if title != '' else "Summary"
        except Exception:
            raise _OrxException(_ORX_ERROR_SUMMARY_BAD_DATATYPE)
        if len(_summary) >= _MAX_SUMMARIES:
            raise _OrxException(_ORX_ERROR_SUMMARY_TOO_MANY)
        try:
            _summary.append({"title": title, "summaries": []})
        except Exception:
            raise _OrxException(_ORX_ERROR_SUMMARY_CREATE)
        return self

    def add(self, name, labels, values):
        if not _summary:
            raise _OrxException(_ORX_ERROR_SUMMARY_BAD_ADD)
        sections = _summary[-1]["summaries"]
        try:
            labels, values = _Flat(labels), _Flat(values)
        except Exception:
            raise _OrxException(_ORX_ERROR_SUMMARY_BAD_ARGTYPE)
        try:
            name = str(name) if name != '' else "Section %d" % (len(sections) + 1)
            labels, values = [str(v) for v in labels], [str(v) for v in values]
        except Exception:
            raise _OrxException(_ORX_ERROR_SUMMARY_BAD_DATATYPE)
        if len(labels) == 0 or len(labels) != len(values):
            raise _OrxException(_ORX_ERROR_SUMMARY_BAD_ARGLEN)
        if len(labels) > _MAX_SUMMARY_LEN:
            raise _OrxException(_ORX_ERROR_SUMMARY_BAD_COL_LEN)
        try:
            sections.append({"name": name, "labels": labels, "values": values})
        except Exception:
            raise _OrxException(_ORX_ERROR_SUMMARY_CREATE)
        return self


def _Number(value, lowest, highest):
    # The number when it is an integer within the bounds, else None.
    try:
        number = int(value)
        if number != value or number < lowest or number > highest:
            return None
        return number
    except Exception:
        return None


def _PressType(press_type):
    try:
        press_type = str(press_type).lower()
    except Exception:
        return None
    return press_type if press_type in ("rel", "abs") else None


_NO_ISOTHERM = (numpy.array([]), numpy.array([]), 0, 0.0, 0.0, 0.0, "")


def _IsothermTuple(entry, press_type):
    try:
        pressures = entry[1] if press_type == "abs" else entry[0]
        return (numpy.array(pressures, dtype=float), numpy.array(entry[2], dtype=float), int(entry[3]),
                float(entry[4]), float(entry[5]), float(entry[6]), str(entry[7]))
    except Exception:
        return _NO_ISOTHERM


def isotherm(press_type='rel'):
    _CheckType([_PHYSISORPTION])
    kind = _PressType(press_type)
    if kind is None:
        raise _OrxException(_ORX_ERROR_ISOTHERM_BAD_ARG % "?")
    return _IsothermTuple(_param.get("Isotherm"), kind)


def overlay(overlay_number=1, press_type='rel'):
    _CheckType([_PHYSISORPTION])
    number = _Number(overlay_number, 1, _MAX_OVERLAYS)
    kind = _PressType(press_type)
    if number is None or kind is None:
        raise _OrxException(_ORX_ERROR_OVERLAY_NAMED_ARG % ("?" if number is None else overlay_number,
                                                            "?" if kind is None else press_type))
    try:
        entry = _param["Overlay"][number]
    except Exception:
        return _NO_ISOTHERM
    return _IsothermTuple(entry, kind)


def imported_pore_data(import_number=1):
    _CheckType([_PHYSISORPTION])
    number = _Number(import_number, 1, _MAX_OVERLAYS)
    if number is None:
        raise _OrxException(_ORX_ERROR_IMPORT_NAMED_ARG % "?")
    try:
        entry = _param["Import"][number]
        name = list(entry.keys())[0]
        boundaries, volumes = entry[name]
        return (numpy.array(boundaries, dtype=float), numpy.array(volumes, dtype=float), str(name))
    except Exception:
        return (numpy.array([]), numpy.array([]), "")


def adsorptive_data(sample_number=0):
    _CheckType([_PHYSISORPTION, _CHEMISORPTION, _DYNAMIC])
    number = _Number(sample_number, 0, _MAX_OVERLAYS)
    if number is None:
        raise _OrxException(_ORX_ERROR_ADSORPTIVES_NAMED_ARG % "?")
    try:
        info = _param["SampleInfo"][number]
        return (info["molecular csa"], info["hard sphere diameter"], info["density conversion factor"],
                info["molecular weight"], info["analysis gas"])
    except Exception:
        return (0.0, 0.0, 0.0, 0.0, "")


def sample_information(item='', sample_number=0):
    number = _Number(sample_number, 0, _MAX_OVERLAYS)
    if number is None:
        raise _OrxException(_ORX_ERROR_SAMPLEINFO_NAMED_ARG % "?")
    info = _param["SampleInfo"][number]
    try:
        known = item == '' or item in info
    except Exception:
        raise _OrxException(_ORX_ERROR_SAMPLEINFO_BAD_ARG)
    if not known:
        raise _OrxException(_ORX_ERROR_SAMPLE_INFO_ITEM_NOTAVAIL % item)
    return list(info.keys()) if item == '' else info[item]


def report(report_name='', result='', sample_number=0):
    number = _Number(sample_number, 0, _MAX_OVERLAYS)
    if number is None:
        raise _OrxException(_ORX_ERROR_REPORT_BAD_SAMPLENUM % "?")
    reports = _param.get("ReportData", {})
    if number not in reports:
        return 0.0
    reports = reports[number]
    if report_name == '':
        return list(reports.keys())
    results = reports[report_name]
    if result == '':
        return list(results.keys())
    value = results[result]
    if result == "incremental distribution":
        try:
            return (numpy.array(value[0], dtype=float), numpy.array(value[1], dtype=float), "incremental distribution")
        except Exception:
            return (numpy.array([]), numpy.array([]), "")
    return value


# Calls of other analysers' sample types: scripts written for them fail with the type check.
def chem_isotherm(branch='primary', item=None):
    _CheckType([_CHEMISORPTION])


def chem_overlay(overlay_number=1, branch='primary', item=None):
    _CheckType([_CHEMISORPTION])


def metal_composition(metal='', metal_property='', sample_number=0):
    _CheckType([_CHEMISORPTION, _DYNAMIC])


def dyn_chem_experiment_all():
    _CheckType([_DYNAMIC])


def dyn_chem_experiment(exp_num, sec_num=0, item=''):
    _CheckType([_DYNAMIC])


def intrusion_data(xaxis, half_cycle):
    if str(xaxis).lower() not in ("pressure", "diameter"):
        raise _OrxException(_ORX_ERROR_INTRUSION_BAD_XAXIS)
    return _param["Intrusion"][half_cycle]


def intrusion(xaxis='pressure', cycle=1):
    _CheckType([_MERCURY])
    return intrusion_data(xaxis, 2 * cycle - 1)


def extrusion(xaxis='pressure', cycle=1):
    _CheckType([_MERCURY])
    return intrusion_data(xaxis, 2 * cycle)


def material_properties(property='', sample_number=0):
    _CheckType([_MERCURY])


def mercury_properties(property='', sample_number=0):
    _CheckType([_MERCURY])


graph = _OrxGraph()
table = _OrxTable()
summary = _OrxSummary()
