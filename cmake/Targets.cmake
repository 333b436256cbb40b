# Every folder is one target, made of the sources that lie in it.

# corvanelle_headers(<name> LIBRARIES <target>... HEADERS <header>...)
# Precompiles headers once, for all the targets that name them.
function(corvanelle_headers name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;HEADERS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${arg_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(CORE_HEADERS
    <QByteArray> <QDate> <QHash> <QList> <QSet> <QString> <QStringList>
    <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <span> <variant> <vector>)
set(WIDGET_HEADERS
    ${CORE_HEADERS} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QKeyEvent> <QLabel>
    <QLineEdit> <QListWidget> <QPainter> <QPlainTextEdit> <QPushButton> <QTableView> <QTimer> <QTreeWidget>)

corvanelle_headers(core_headers LIBRARIES Qt6::Core HEADERS ${CORE_HEADERS})
if(CORVANELLE_WIDGETS)
    corvanelle_headers(widget_headers LIBRARIES Qt6::Widgets HEADERS ${WIDGET_HEADERS})
endif()

# corvanelle_library(<name> [WIDGETS] USES <target>...)
function(corvanelle_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets ${arg_USES})
        target_precompile_headers(${name} REUSE_FROM widget_headers)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Core ${arg_USES})
        target_precompile_headers(${name} REUSE_FROM core_headers)
    endif()
endfunction()

# corvanelle_add_folders(<folder>...)
function(corvanelle_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# corvanelle_embedded_program(<name> <file> USES <target>...)
# A helper that the program carries within it, and which is therefore stripped of all that it does not use.
function(corvanelle_embedded_program name file)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${file})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_link_options(${name} PRIVATE -s LINKER:--gc-sections LINKER:--as-needed)
endfunction()
