/*
 * Gives slides and popups the integers that jumps, the history and the movie's commands share. In
 * a command the number is written with four digits, so "0150_cb_next" comes from kModel. Because
 * saved histories hold these values, renumbering a slide would make old entries lead elsewhere.
 * The history also combines a slide's number with a skip mark by a bitwise or, so a number must
 * leave that bit free.
 */
#pragma once

// The slides by name. The movie and the saved history know them by these numbers.
namespace slide {

// Zero is a real slide, so it cannot stand for "no slide" in a test.
constexpr int kArchive = 0;
constexpr int kIntroduction = 10;
constexpr int kWelcome = 20;
constexpr int kSameRoom = 30;
constexpr int kFileName = 40;
constexpr int kDeviceNames = 50;
// A last digit other than 0 is shown after a point in the screen's module name: 55 becomes
// "SL005.5", while 50 is "SL005".
constexpr int kDeviceNamesWithImport = 55;
constexpr int kCategories = 60;
constexpr int kListOptions = 70;
constexpr int kPunchThroughMode = 80;
constexpr int kThemes = 90;
constexpr int kCustomise = 95;
constexpr int kIcons = 100;
constexpr int kOpenFile = 110;
constexpr int kMainMenu = 120;
constexpr int kMainMenuQZ520 = 125;

constexpr int kDeviceOverview = 130;
constexpr int kBrand = 140;
constexpr int kModel = 150;
// Also the key under which CCustomSlides stores its replacement object.
constexpr int kTestDecision = 160;
constexpr int kPunchThroughDevice = 170;
constexpr int kDevicesDone = 180;
constexpr int kSearchByLearning = 190;
constexpr int kSearchResults = 200;
constexpr int kSampleCodes = 210;
constexpr int kSearchOrLearn = 220;
constexpr int kBeforeLearning = 230;
constexpr int kButtonNames = 240;
constexpr int kLearnButtons = 250;
constexpr int kRelearnButtons = 255;
// JumpBySameRoom picks between a live slide and its download twin by the sameRoom setting.
constexpr int kTestButtonsLive = 260;
constexpr int kTestButtonsByDownload = 270;

constexpr int kActivityRoad = 280;
constexpr int kActivityStart = 290;
constexpr int kActivityLook = 300;
constexpr int kActivityLookWithPhotos = 305;
constexpr int kNextActivity = 310;
constexpr int kActivityPower = 320;
constexpr int kActivityInputs = 330;
constexpr int kActivityReview = 340;
constexpr int kFavorites = 350;
constexpr int kActivitiesDone = 360;
constexpr int kActivityPowerVariant = 4416;

constexpr int kPowerRouter = 370;
constexpr int kPowerOnButton = 380;
constexpr int kPowerOffButton = 390;
constexpr int kPowerTestLive = 400;
constexpr int kPowerDelay = 405;
constexpr int kPowerTestByDownload = 410;
constexpr int kPowerPushType = 420;

// StartNextInputSetup enters here for the next device whose inputs are unsettled.
constexpr int kInputNames = 430;
constexpr int kInputMethod = 440;
constexpr int kInputButtons = 450;
constexpr int kInputToggleButton = 460;
constexpr int kInputMenuButton = 470;
constexpr int kInputOrder = 480;
constexpr int kInputMenuMethod = 490;
constexpr int kInputMenuButtons = 500;
constexpr int kInputMenuArrows = 510;
constexpr int kInputMenuExit = 520;
constexpr int kInputTestLive = 530;
constexpr int kInputTestByDownload = 540;
constexpr int kInputTestFailed = 550;

constexpr int kActivityList = 560;
constexpr int kActivityDevice = 570;
constexpr int kEditButtons = 580;
constexpr int kCopyButtons = 590;
constexpr int kArrangeButtons = 595;
constexpr int kTuneUpChoice = 600;
constexpr int kAddStep = 610;
constexpr int kActivitySteps = 620;
constexpr int kSystemOff = 630;
constexpr int kClosing = 640;
constexpr int kRemoteSettings = 650;
constexpr int kSlideshow = 660;
constexpr int kTuneUp = 670;
constexpr int kTuneActivities = 680;
constexpr int kTuneOneActivity = 690;
constexpr int kPowerReport = 700;
constexpr int kInputReport = 710;
constexpr int kTvAndAudio = 720;
constexpr int kPowerPreview = 730;
constexpr int kInputPreview = 740;
constexpr int kTuneOneDevice = 750;
constexpr int kPowerCheckByDownload = 760;
constexpr int kPowerCheckLive = 770;
constexpr int kInputCheckByDownload = 780;
constexpr int kInputCheckLive = 790;
// Here the download slide has the lower number, unlike 260 and 270, so a twin cannot be found by
// adding ten. Name both slides when choosing.
constexpr int kDelaysByDownload = 800;
constexpr int kDelaysLive = 810;
constexpr int kDelaysDone = 820;
constexpr int kManagedInputs = 830;
constexpr int kAlmostDone = 840;
constexpr int kAllDone = 850;

// The slide numbers above all lie below 9001, which keeps the two ranges apart.
constexpr int kFirstPopup = 9001;
constexpr int kMessagePopup = 9010;
constexpr int kNoticePopup = 9020;
constexpr int kWarningPopup = 9030;
constexpr int kNamePopup = 9040;
// CWMessageBox recognises its download box by this number, so no other box may use it.
constexpr int kDownloadPopup = 9050;

} // namespace slide
