#include "scripting/python/PyInterpreter.h"

#include "scripting/python/PythonPaths.h"

#include <Python.h>

#include <string>

namespace {

std::wstring Wide(const char* path) {
    // The build's folders are plain ASCII paths.
    return std::wstring(path, path + std::char_traits<char>::length(path));
}

bool AppendPath(PyConfig& config, const char* path) {
    return !PyStatus_Exception(PyWideStringList_Append(&config.module_search_paths, Wide(path).c_str()));
}

// What the report module "orx" imports, loaded once before any job runs. Imported inside
// a job, a stop request could cut numpy's import half way: its submodules would stay
// bound to a half-made package, and every later script would fail until the program
// restarts (a second import of numpy is not sound either). A missing package is left
// for the job to report.
void ImportReportModuleNeeds() {
    for (const char* name : {"io", "logging", "re", "traceback", "ast", "os.path", "pprint", "numpy"}) {
        PyObject* module = PyImport_ImportModule(name);
        Py_XDECREF(module);
        PyErr_Clear();
    }
}

}  // namespace

bool StartInterpreter() {
    PyConfig config;
    PyConfig_InitIsolatedConfig(&config);
    config.install_signal_handlers = 0;
    config.site_import = 0;
    config.user_site_directory = 0;
    config.use_environment = 0;
    config.parse_argv = 0;
    bool ok = !PyStatus_Exception(PyConfig_SetString(&config, &config.program_name, L""));
    config.module_search_paths_set = 1;
    ok = ok && AppendPath(config, PythonStandardLibraryFolder()) && AppendPath(config, PythonExtensionFolder()) &&
         AppendPath(config, PythonPackageFolder());
    ok = ok && !PyStatus_Exception(Py_InitializeFromConfig(&config));
    PyConfig_Clear(&config);
    if (ok)
        ImportReportModuleNeeds();
    return ok;
}
