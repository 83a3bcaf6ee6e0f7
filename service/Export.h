// Which symbols the shared libraries export. Each library is built with
// hidden visibility (-fvisibility=hidden, -fvisibility-inlines-hidden): a
// class or function is seen by other modules only when its declaration
// carries the macro of its library.
//   HBR_API         libHBRService     (built with HBR_SERVICE_BUILDING)
//   QEM_API         libQEM_Common     (built with QEM_COMMON_BUILDING)
//   QEM_PLUGIN_API  libQEM_DataCreator's extern "C" entry points
//                   (built with QEM_DATACREATOR_BUILDING)
// Templates and inline code in headers need no macro: every module that uses
// them makes its own copy.
#pragma once

// The library that defines a declaration exports it. Every other module sees
// the declaration with default visibility as well: a module built with hidden
// visibility would otherwise take the symbol for one of its own and fail to
// link against the library.
#define QEM_VISIBILITY_EXPORT __attribute__((visibility("default")))
#define QEM_VISIBILITY_IMPORT __attribute__((visibility("default")))

#if defined(HBR_SERVICE_BUILDING)
#define HBR_API QEM_VISIBILITY_EXPORT
#else
#define HBR_API QEM_VISIBILITY_IMPORT
#endif

#if defined(QEM_COMMON_BUILDING)
#define QEM_API QEM_VISIBILITY_EXPORT
#else
#define QEM_API QEM_VISIBILITY_IMPORT
#endif

#if defined(QEM_DATACREATOR_BUILDING)
#define QEM_PLUGIN_API extern "C" QEM_VISIBILITY_EXPORT
#else
#define QEM_PLUGIN_API extern "C" QEM_VISIBILITY_IMPORT
#endif
