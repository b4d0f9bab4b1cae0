/*
 * Runs a user script inside a fresh "orx" module and turns the lists it fills into output items.
 * Run wraps RunScript and converts a pending interpreter error into the error text. RunScript
 * fills the parameters, executes the script, then harvests graphs, tables, summaries and controls
 * from the same Python lists it gave to the module. Items are gathered locally first and reach the
 * shared output list only when the whole harvest succeeded. OnSuccess and OnFailure both signal
 * the completion semaphore on which the caller waits.
 */
#include "scripting/udr/UDRScript.h"

#include "scripting/orx/OrxModuleText.h"
#include "scripting/udr/UDRMetal.h"
#include "scripting/udr/UDROutput.h"

#include <boost/python.hpp>

#include <string>
#include <vector>

namespace bp = boost::python;

namespace {

// Throws error_already_set when the value is not a Python string, which ends the run through Run's
// handler. The copy stops at an embedded null character.
CStr Text(const bp::object& value) {
    return CStr(bp::extract<std::wstring>(value)().c_str());
}

// The formatted traceback of the pending interpreter error, with "\r\n" line ends.
CStr TracebackText() {
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    // Fetching clears the error indicator and hands over three references, so the calls below can
    // use the interpreter normally and the Py_XDECREF lines must release them.
    PyErr_Fetch(&type, &value, &traceback);
    // A fetched value may be null or a plain argument rather than an exception instance;
    // format_exception needs the instance.
    PyErr_NormalizeException(&type, &value, &traceback);
    CStr text;
    try {
        bp::object formatter = bp::import("traceback").attr("format_exception");
        // Each borrowed handle takes a reference of its own, so the objects' release does not use
        // up the ones dropped below. A missing part is passed as None.
        bp::object lines = formatter(bp::object(bp::handle<>(bp::borrowed(type ? type : Py_None))),
                                     bp::object(bp::handle<>(bp::borrowed(value ? value : Py_None))),
                                     bp::object(bp::handle<>(bp::borrowed(traceback ? traceback : Py_None))));
        // The joined pieces carry their own line ends, so the separator is empty.
        text = Text(bp::str("").attr("join")(lines));
        text.ReplaceAll(CStr(u"\n"), CStr(u"\r\n"));
    } catch (const bp::error_already_set&) {
        // The formatting itself failed; its error must not stay pending for the next interpreter
        // call.
        PyErr_Clear();
        text = CStr(u"UDR - Error while attempting to create error message.");
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return text;
}

// An empty dict is false in Python, so entries that were declared but never filled are skipped
// too.
bool IsTrueDict(const bp::object& item) {
    return PyDict_Check(item.ptr()) && PyObject_IsTrue(item.ptr()) == 1;
}

// None keeps that end automatic: (None, 10.0) leaves the minimum automatic and fixes the maximum
// at 10.
void ReadRange(const bp::object& pair, SUDRRange& range) {
    const bp::object low = pair[0];
    const bp::object high = pair[1];
    if (!low.is_none()) {
        range.minimum = bp::extract<double>(low);
        range.minimumAutomatic = false;
    }
    if (!high.is_none()) {
        range.maximum = bp::extract<double>(high);
        range.maximumAutomatic = false;
    }
}

// A missing key or a value of the wrong type raises a Python error and ends the whole harvest,
// whereas an empty title, label or curve list just drops that graph.
void HarvestGraphs(const bp::list& graphs, const CStr& prefix, std::vector<SUDROutputItem>& items) {
    for (bp::ssize_t g = 0; g < bp::len(graphs); ++g) {
        const bp::object dict = graphs[g];
        if (!IsTrueDict(dict))
            continue;
        auto graph = std::make_shared<SUDRGraph>();
        const CStr title = Text(dict["title"]);
        graph->xLabel = Text(dict["xlabel"]);
        graph->yLabel = Text(dict["ylabel"]);
        graph->yyLabel = Text(dict["yylabel"]);
        graph->xBarsId = Text(dict["xbars_id"]);
        graph->xLinear = bp::extract<bool>(dict["xlinear"]);
        graph->yLinear = bp::extract<bool>(dict["ylinear"]);
        graph->yyLinear = bp::extract<bool>(dict["yylinear"]);
        const bp::object xRange = dict["xrange"];
        const bp::object yRange = dict["yrange"];
        const bp::object yyRange = dict["yyrange"];
        const bp::list curves = bp::extract<bp::list>(dict["graph"]);
        // Tested after the reads above, so even a graph that is dropped here must carry all those
        // keys. The yy label may stay empty.
        if (title.IsEmpty() || graph->xLabel.IsEmpty() || graph->yLabel.IsEmpty() || bp::len(curves) == 0)
            continue;
        graph->title = prefix + title;
        ReadRange(xRange, graph->xRange);
        ReadRange(yRange, graph->yRange);
        ReadRange(yyRange, graph->yyRange);
        bool anyPoint = false;
        for (bp::ssize_t c = 0; c < bp::len(curves); ++c) {
            const bp::object curveDict = curves[c];
            if (!IsTrueDict(curveDict))
                continue;
            SUDRCurve curve;
            curve.name = Text(curveDict["name"]);
            const bp::list x = bp::extract<bp::list>(curveDict["x"]);
            const bp::list y = bp::extract<bp::list>(curveDict["y"]);
            curve.onYAxis = bp::extract<bool>(curveDict["yaxis"]);
            curve.colour = bp::extract<int>(curveDict["color"]);
            const int lineStyle = bp::extract<int>(curveDict["linestyle"]);
            const int marker = bp::extract<int>(curveDict["marker"]);
            const int graphType = bp::extract<int>(curveDict["graphtype"]);
            if (curve.name.IsEmpty() || bp::len(x) == 0 || bp::len(y) == 0)
                continue;
            // Values out of range fall back to the defaults of SUDRCurve: line style 7 becomes 0,
            // marker 12 becomes 10 and graph type 5 becomes 3. The test runs on the int, before
            // the cast to a byte could wrap 256 to 0.
            curve.lineStyle = lineStyle >= 0 && lineStyle <= 4 ? lineStyle : 0;
            curve.marker = static_cast<std::uint8_t>(marker >= 0 && marker <= 10 ? marker : 10);
            curve.graphType = static_cast<std::uint8_t>(graphType >= 0 && graphType <= 3 ? graphType : 3);
            // Unpaired values at the end of the longer list are ignored: 5 x values and 3 y values
            // give 3 points.
            const bp::ssize_t count = std::min(bp::len(x), bp::len(y));
            for (bp::ssize_t i = 0; i < count; ++i)
                curve.points.emplace_back(bp::extract<double>(x[i]), bp::extract<double>(y[i]));
            anyPoint = anyPoint || count > 0;
            graph->curves.push_back(std::move(curve));
        }
        // A graph whose curves were all skipped is not shown.
        if (anyPoint)
            items.push_back(SUDROutputItem{nullptr, graph, nullptr, nullptr});
    }
}

// Works like HarvestGraphs, with sub-tables in place of curves. Columns may differ in length,
// since each one is copied as its own list.
void HarvestTables(const bp::list& tables, const CStr& prefix, std::vector<SUDROutputItem>& items) {
    for (bp::ssize_t t = 0; t < bp::len(tables); ++t) {
        const bp::object dict = tables[t];
        if (!IsTrueDict(dict))
            continue;
        const CStr title = Text(dict["title"]);
        const bp::list subTables = bp::extract<bp::list>(dict["tables"]);
        if (title.IsEmpty() || bp::len(subTables) == 0)
            continue;
        auto table = std::make_shared<SUDRTable>();
        table->title = prefix + title;
        bool anyText = false;
        for (bp::ssize_t s = 0; s < bp::len(subTables); ++s) {
            const bp::object subDict = subTables[s];
            if (!IsTrueDict(subDict))
                continue;
            SUDRSubTable sub;
            sub.name = Text(subDict["name"]);
            const bp::list columns = bp::extract<bp::list>(subDict["columns"]);
            if (sub.name.IsEmpty() || bp::len(columns) == 0)
                continue;
            for (bp::ssize_t c = 0; c < bp::len(columns); ++c) {
                const bp::object column = columns[c];
                // Also guards the element access below: a column that is not a list is passed over
                // rather than read as a sequence.
                if (!PyList_Check(column.ptr()) || bp::len(column) == 0)
                    continue;
                sub.columns.emplace_back();
                for (bp::ssize_t i = 0; i < bp::len(column); ++i) {
                    sub.columns.back().push_back(Text(column[i]));
                    anyText = true;
                }
            }
            table->tables.push_back(std::move(sub));
        }
        // One cell in any sub-table is enough to keep the table, even when that cell holds an
        // empty string.
        if (anyText)
            items.push_back(SUDROutputItem{nullptr, nullptr, table, nullptr});
    }
}

void HarvestSummaries(const bp::list& summaries, const CStr& prefix, std::vector<SUDROutputItem>& items) {
    for (bp::ssize_t s = 0; s < bp::len(summaries); ++s) {
        const bp::object dict = summaries[s];
        if (!IsTrueDict(dict))
            continue;
        const CStr title = Text(dict["title"]);
        const bp::list sections = bp::extract<bp::list>(dict["summaries"]);
        if (title.IsEmpty() || bp::len(sections) == 0)
            continue;
        auto summary = std::make_shared<SUDRSummary>();
        summary->title = prefix + title;
        bool anyRow = false;
        for (bp::ssize_t i = 0; i < bp::len(sections); ++i) {
            const bp::object sectionDict = sections[i];
            if (!IsTrueDict(sectionDict))
                continue;
            SUDRSummarySection section;
            section.name = Text(sectionDict["name"]);
            const bp::list labels = bp::extract<bp::list>(sectionDict["labels"]);
            const bp::list values = bp::extract<bp::list>(sectionDict["values"]);
            if (section.name.IsEmpty() || bp::len(labels) == 0 || bp::len(values) == 0)
                continue;
            // Labels and values pair up by position, and the surplus of the longer list is
            // dropped.
            const bp::ssize_t count = std::min(bp::len(labels), bp::len(values));
            for (bp::ssize_t r = 0; r < count; ++r)
                section.rows.emplace_back(Text(labels[r]), Text(values[r]));
            anyRow = anyRow || count > 0;
            summary->sections.push_back(std::move(section));
        }
        if (anyRow)
            items.push_back(SUDROutputItem{nullptr, nullptr, nullptr, summary});
    }
}

// Updates the control sets in place, because the output list and the forms showing them hold the
// same objects.
void HarvestControls(const bp::list& controls, SUDRControlSet& first, SUDRControlSet& further) {
    for (bp::ssize_t j = 0; j < bp::len(controls); ++j) {
        const bp::object set = controls[j];
        const bp::object list = set["control set"];
        if (!PyList_Check(list.ptr()) || bp::len(list) == 0)
            continue;
        // The position in the declared list decides the target: set 0 goes to first, sets 1 and up
        // go to further, even when set 0 was skipped as empty.
        const CStr id = Text(set["set id"]);
        (j == 0 ? first : further).Parse(bp::extract<bp::list>(list)(), id);
    }
    // Runs after the loop, when the sets on both sides have been parsed.
    LinkUDRSubDialogs(first, further);
}

// The module attribute's text stream contents, empty when it has none.
CStr StreamText(const bp::object& module, const char* name) {
    // The attribute must exist, or Python raises an error; a value that is false, such as None,
    // gives the empty text.
    const bp::object stream = module.attr(name);
    if (!stream)
        return CStr();
    return Text(stream.attr("getvalue")());
}

}  // namespace

// The control sets are those of the output list, so they outlive this job. Without an output list
// the job gets sets of its own, which keeps FirstControls and SecondControls valid. The
// initialisers test m_output, as the parameter has been moved from by then.
CUDRScript::CUDRScript(std::shared_ptr<CUDRSubReport> output, const CStr& titlePrefix, const CStr& script)
    : m_output(std::move(output)), m_titlePrefix(titlePrefix), m_script(script),
      m_firstControls(m_output ? m_output->FirstControls() : std::make_shared<SUDRControlSet>()),
      m_secondControls(m_output ? m_output->SecondControls() : std::make_shared<SUDRControlSet>()) {}

// Success and failure both signal, or a caller waiting on Completion would stay blocked after a
// failed run.
void CUDRScript::OnSuccess() {
    m_completion.Signal();
}

void CUDRScript::OnFailure() {
    m_completion.Signal();
}

void CUDRScript::AddMetals(bp::dict& metals, const IUDRMetalListHolder& holder) {
    AddMetals(metals, holder.GetMetals());
}

// The metal's name is the key, so a later metal of the same name replaces an earlier one.
void CUDRScript::AddMetals(bp::dict& metals, const std::vector<SUDRMetal>& list) {
    for (const SUDRMetal& metal : list) {
        bp::dict entry;
        entry["atomic weight"] = metal.atomicWeight;
        entry["cross sectional area"] = metal.crossSectionalArea;
        entry["percent of sample mass"] = metal.percentOfSampleMass;
        entry["percent reduced"] = metal.percentReduced;
        entry["density"] = metal.density;
        entry["metal atoms"] = metal.metalAtoms;
        entry["oxygen atoms"] = metal.oxygenAtoms;
        // Each gas becomes a key of its own: gas "CO" with factor 2 is stored as "stoichiometry
        // CO": 2. An unnamed gas has no usable key and is left out.
        for (const auto& [gas, factor] : metal.stoichiometry)
            if (!gas.IsEmpty())
                entry[bp::str("stoichiometry " + gas.ToUtf8())] = factor;
        metals[bp::str(metal.name)] = entry;
    }
}

// An error reaches this point in two ways: thrown by Boost.Python, or still pending when RunScript
// returns false. Both fall through to the same test, so the traceback is built in one place.
bool CUDRScript::Run() {
    try {
        return RunScript();
    } catch (const bp::error_already_set&) {
    }
    if (PyErr_Occurred())
        m_errorText = TracebackText();
    // The interpreter is shared with later jobs, so no error may remain pending.
    PyErr_Clear();
    return false;
}

bool CUDRScript::RunScript() {
    // _Initialize receives these very objects; what the script declares is read back from them
    // after it has run.
    bp::list graphs;
    bp::list tables;
    bp::list summaries;
    bp::list controls;
    bp::dict parameters;
    {
        // The scope ends before the script starts, so the mutex is not held while user code runs.
        CPyLock lock(m_scriptMutex);
        // Handed as UTF-8, as the interpreter reads text: "Å" or "µ" in any text survive.
        parameters["DataType"] = bp::str(GetDataType().ToUtf8());
        if (!FillData(parameters))
            return false;
    }
    // PyImport_GetModuleDict returns a borrowed reference; without borrowed the handle would
    // release one it does not own.
    bp::dict modules(bp::handle<>(bp::borrowed(PyImport_GetModuleDict())));
    // PyImport_ExecCodeModule reuses a module already registered under the name, so globals left
    // by the previous script would show up in this one.
    if (modules.has_key("orx"))
        bp::api::delitem(modules, "orx");
    const std::string source = OrxModuleText();
    // A null result makes the handle throw, so compile and execution errors here and below go
    // straight to Run.
    bp::handle<> code(Py_CompileStringExFlags(source.c_str(), "orx", Py_file_input, nullptr, -1));
    bp::handle<> moduleHandle(PyImport_ExecCodeModule("orx", code.get()));
    const bp::object module(moduleHandle);
    if (!module)
        return false;
    const bp::object initialised = module.attr("_Initialize")(graphs, tables, summaries, controls, parameters);
    // Python's False is an int equal to 0, so both 0 and False end the run; None or another value
    // lets it go on.
    if (PyLong_Check(initialised.ptr()) && PyLong_AsLong(initialised.ptr()) == 0)
        return false;
    if (PyErr_Occurred())
        return false;
    const bp::object globals = module.attr("__dict__");
    // An exception of the script ends the run with its traceback (no outputs), which names
    // the script as the user knows it rather than "<string>".
    const std::string scriptFile = m_scriptName.IsEmpty() ? std::string("<script>") : m_scriptName.ToUtf8();
    bp::handle<> compiled(Py_CompileStringExFlags(m_script.ToUtf8().c_str(), scriptFile.c_str(), Py_file_input,
                                                  nullptr, -1));
    // One dict serves as globals and locals, so the script sees the module's names directly and
    // its functions can see its top-level variables.
    bp::handle<> ran(PyEval_EvalCode(compiled.get(), globals.ptr(), globals.ptr()));

    CPyLock lock(m_scriptMutex);
    const CStr standardOutput = StreamText(module, "_stdout");
    const CStr standardError = StreamText(module, "_stderr");
    const bool errorPending = PyErr_Occurred() != nullptr;
    const CStr lastError = errorPending ? Text(bp::str(module.attr("_LastError"))) : CStr();
    // Text on standard error fails the run even when the script reached its end; text on standard
    // output alone does not.
    if (!errorPending && standardError.IsEmpty()) {
        // Collected aside, so that an error halfway through the harvest adds none of these items
        // to the output list.
        std::vector<SUDROutputItem> items;
        HarvestGraphs(graphs, m_titlePrefix, items);
        HarvestTables(tables, m_titlePrefix, items);
        HarvestSummaries(summaries, m_titlePrefix, items);
        // The control sets and the output list are shared with the caller, so an abandoned run
        // must leave them alone. The state is asked for again before each write.
        if (!IsAbandoned())
            HarvestControls(controls, *m_firstControls, *m_secondControls);
        if (!IsAbandoned())
            for (const auto& item : items)
                m_output->Add(item);
        return true;
    }
    // A failed run hands back its streams as one text item in place of the script's graphs, tables
    // and summaries.
    auto text = std::make_shared<SUDROutput>();
    text->title = m_titlePrefix + CStr(3070u);
    text->standardOutput = standardOutput;
    text->standardError = standardError;
    text->combined = standardOutput + standardError + lastError;
    if (!IsAbandoned())
        m_output->Add(SUDROutputItem{text, nullptr, nullptr, nullptr});
    // When only standard error had text, no interpreter error is pending, so the error text stays
    // empty and the message is found in the item just added.
    return false;
}
