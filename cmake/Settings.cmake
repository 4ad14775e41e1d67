# What a publisher sets. With no hosts, the app answers its own requests and nothing leaves the machine.

set(LUMO_API_HOST "" CACHE STRING "Host of the app API, as api.example.com")
set(LUMO_PLATFORM_HOST "" CACHE STRING "Host of the platform server")
set(LUMO_ACCESS_KEY "lumo_life_key" CACHE STRING "Sent to both servers in the header sKey")
set(LUMO_STORE_ID "" CACHE STRING "The app's identifier in the app store")
set(LUMO_CHANNEL "desktop" CACHE STRING "Name of the store channel, sent with a login")
set(LUMO_WECHAT_ID "" CACHE STRING "The app's WeChat application id")
set(LUMO_WEB_VIEW_BASE "about:blank" CACHE STRING "Base address of the privacy text in the web view")

if((LUMO_API_HOST AND NOT LUMO_PLATFORM_HOST) OR (LUMO_PLATFORM_HOST AND NOT LUMO_API_HOST))
    message(FATAL_ERROR "Set both LUMO_API_HOST and LUMO_PLATFORM_HOST, or neither")
endif()

foreach(setting API_HOST PLATFORM_HOST ACCESS_KEY STORE_ID CHANNEL WECHAT_ID WEB_VIEW_BASE)
    set_property(SOURCE src/core/app/GlobalCfg.cpp APPEND PROPERTY
                 COMPILE_DEFINITIONS LUMO_${setting}="${LUMO_${setting}}")
endforeach()
