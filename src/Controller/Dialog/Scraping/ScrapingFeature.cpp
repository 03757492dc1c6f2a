/*
 * Lets other code open the scratch dialog through Navigate() without including its controller.
 */
#include "Controller/Dialog/Scraping/ScrapingFeature.h"

#include "Common/Destinations/Social.h"
#include "Controller/Dialog/Scraping/ScrapingCtrl.h"

namespace meja {

void RegisterScraping() {
  Navigate().Register<ScrapingScreen>([](const ScrapingScreen&) { Module<ScrapingCtrl>().New(); });
}

}  // namespace meja
