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
    return ok;
}
