# The functions that every folder's CMakeLists.txt is written in.

# Builds everything that belongs in the program directory.
add_custom_target(deliverables)

# vexa_add_pch(<name> USES <libraries> HEADERS <headers>): a precompiled header that many targets share.
function(vexa_add_pch name)
    cmake_parse_arguments(ARG "" "" "USES;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch_${name}.cpp CONTENT "")
    add_library(pch_${name} OBJECT ${PROJECT_BINARY_DIR}/pch_${name}.cpp)
    target_link_libraries(pch_${name} PUBLIC ${ARG_USES})
    target_precompile_headers(pch_${name} PRIVATE ${ARG_HEADERS})
endfunction()

function(vexa_use_pch target name)
    get_target_property(libraries pch_${name} INTERFACE_LINK_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${libraries})
    target_precompile_headers(${target} REUSE_FROM pch_${name})
endfunction()

set(VEXA_CORE_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QDateTime> <QDir> <QHash> <QMap> <QObject> <QRectF> <QSet> <QString> <QStringList> <QColor> <QFont> <QPainter>)
set(VEXA_WIDGET_HEADERS ${VEXA_CORE_HEADERS}
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMenu>
    <QPointer> <QPushButton> <QScrollArea> <QTimer> <QToolButton>)
vexa_add_pch(core USES Qt6::Gui HEADERS ${VEXA_CORE_HEADERS})
vexa_add_pch(widgets USES Qt6::Widgets HEADERS ${VEXA_WIDGET_HEADERS})

# Lets the users of <target> include this folder's headers by their path from the project's root.
# The root itself is on no include path, so an include that points up a layer does not compile.
function(vexa_publish_headers target scope)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# vexa_add_layer(<target> [SHARED | MODULE] [WIDGETS | SIGNALS] [USES <targets>] [EXCEPT <files>])
# A library, static by default, of all sources in this folder and below it. SIGNALS: it has QObjects but no widgets.
function(vexa_add_layer target)
    cmake_parse_arguments(ARG "SHARED;MODULE;WIDGETS;SIGNALS" "" "USES;EXCEPT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS *.h)
    list(REMOVE_ITEM sources ${ARG_EXCEPT} "")

    if(NOT sources)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARG_USES})
        vexa_publish_headers(${target} INTERFACE)
        return()
    endif()

    if(ARG_SHARED)
        add_library(${target} SHARED ${sources} ${headers})
    elseif(ARG_MODULE)
        add_library(${target} MODULE ${sources} ${headers})
    else()
        add_library(${target} STATIC ${sources} ${headers})
    endif()
    target_link_libraries(${target} PUBLIC ${ARG_USES})
    vexa_publish_headers(${target} PUBLIC)

    if(ARG_WIDGETS OR ARG_SIGNALS)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        # The moc step watches only the files that it saw last time, and would miss a newly globbed header.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    if(ARG_WIDGETS)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        vexa_use_pch(${target} widgets)
    else()
        vexa_use_pch(${target} core)
    endif()
endfunction()

# vexa_ship(<target> <file name>): puts a library or the program into the program directory.
function(vexa_ship target file_name)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME ${file_name})
    install(TARGETS ${target} DESTINATION .)
    add_dependencies(deliverables ${target})
endfunction()
