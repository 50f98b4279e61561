// The texts of the game's message boxes: the two captions and the start-up
// and teardown failures.
#pragma once

#include <string_view>

namespace messages {

// "Blokrin" in straight quotes, then "there may be some problems".
inline constexpr std::string_view kCaptionProblems = "\"Blokrin\"可能存在一些问题";
// The quoted title, a space, then "warning!".
inline constexpr std::string_view kCaptionWarning = "\"Blokrin\" 警告!";

inline constexpr std::string_view kRegisterFailed = "注册窗口失败,程序错误.";
inline constexpr std::string_view kWindowFailed = "不能创建窗口,程序错误.";
inline constexpr std::string_view kSurfaceFailed = "不能创建匹配的像素格式,程序错误.";
inline constexpr std::string_view kPixelFormatFailed = "不能设置像素格式,程序错误.";
inline constexpr std::string_view kContextFailed = "不能创建OpenGL渲染描述,程序错误.";
inline constexpr std::string_view kActivateFailed = "不能激活当前的渲染描述表,程序错误.";
inline constexpr std::string_view kRendererFailed = "不能初始化OpenGL程序或者程序被破坏!";

// The line under kRendererFailed that says what is wrong with the data and
// what to do: the file's name, its fault, then the remedy.
inline constexpr std::string_view kDataMissing = "找不到数据文件 ";
inline constexpr std::string_view kDataUnreadable = "无法读取数据文件 ";
inline constexpr std::string_view kDataDamagedBefore = "数据文件 ";
inline constexpr std::string_view kDataDamagedAfter = " 已损坏";
inline constexpr std::string_view kDataContentsAfter = " 中的图片或声音无法使用";
inline constexpr std::string_view kDataRemedy = ",请重新安装游戏,或者用 --data PATH 指定数据文件.";

inline constexpr std::string_view kReleaseContextFailed = "释放DC或RC失败,请按确定后继续.";
inline constexpr std::string_view kDeleteContextFailed = "释放RC失败,请按确定后继续.";
inline constexpr std::string_view kReleaseSurfaceFailed = "释放DC失败,请按确定后继续.";
inline constexpr std::string_view kDestroyWindowFailed = "释放窗口句柄失败,请按确定后继续.";
inline constexpr std::string_view kUnregisterFailed = "注销程序失败,请按确定后继续.";

}  // namespace messages
