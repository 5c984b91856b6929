<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>no_connection</source>
        <translation>Pas de connexion avec la banque.</translation>
    </message>
    <message>
        <source>server_error</source>
        <translation>La banque a répondu par une erreur.</translation>
    </message>
    <message>
        <source>timed_out</source>
        <translation>La banque n'a pas répondu à temps.</translation>
    </message>
    <message>
        <source>try_again</source>
        <translation>Appuyez sur « Actualiser » pour réessayer.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>La réponse de la banque est illisible.</translation>
    </message>
</context>
<context>
    <name>FeedbackWidget</name>
    <message>
        <source>abroad</source>
        <translation>Depuis l'étranger</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>contact_us</source>
        <translation>Contactez-nous :</translation>
    </message>
    <message>
        <source>fail_to_send_feedback</source>
        <translation>L'envoi de votre avis a échoué</translation>
    </message>
    <message>
        <source>feedback_sent_successfully</source>
        <translation>Votre avis a bien été envoyé</translation>
    </message>
    <message>
        <source>info_feedback</source>
        <translation>Votre avis nous aide à améliorer cette application. Merci de votre aide !</translation>
    </message>
    <message>
        <source>send_feedback</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>your_email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>your_feedback</source>
        <translation>Votre avis</translation>
    </message>
</context>
<context>
    <name>FlickableListWidget</name>
    <message>
        <source>list_is_empty</source>
        <translation>Liste vide</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>HoldMenuListWidget</name>
    <message>
        <source>latest_news</source>
        <translation>Actualités</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>cvtext</source>
        <translation>Où que vous soyez et quand vous le souhaitez, cette plateforme financière réunit analyses et informations pour vous garder en contact permanent avec les marchés.</translation>
    </message>
    <message>
        <source>feedback</source>
        <translation>Votre avis</translation>
    </message>
    <message>
        <source>whatsnew</source>
        <translation>&lt;b&gt;Version 2.1.3&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Démarrage plus rapide sur un réseau lent&lt;/li&gt;&lt;li&gt;La clé d'accès est conservée en sécurité pendant 30 jours&lt;/li&gt;&lt;li&gt;Petites corrections dans les écrans des actualités&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 2.1&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Pages personnelles : choisissez et modifiez vos listes conservées à la banque&lt;/li&gt;&lt;li&gt;Saisie du code de niveau 3 lors de la connexion&lt;/li&gt;&lt;li&gt;Nouveaux marchés pour les actualités et les plus fortes variations&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 2.0&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Cours en temps réel (SIX) pour les clients connectés&lt;/li&gt;&lt;li&gt;Actualisation automatique avec un intervalle au choix&lt;/li&gt;&lt;li&gt;Graphiques intrajournaliers de chaque titre&lt;/li&gt;&lt;/ul&gt;&lt;b&gt;Version 1.0&lt;/b&gt;&lt;ul&gt;&lt;li&gt;Liste de suivi, indices, devises et plus fortes variations&lt;/li&gt;&lt;li&gt;Actualités financières avec l'article complet&lt;/li&gt;&lt;li&gt;Recherche dans la base de données des titres&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
</context>
<context>
    <name>KeyboardNavigator</name>
    <message>
        <source>discard_draft</source>
        <translation>Abandonner le texte saisi ?</translation>
    </message>
</context>
<context>
    <name>Level3Dialog</name>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>level_3_message</source>
        <translation>Veuillez saisir le code de la case</translation>
    </message>
    <message>
        <source>level_3_message_end</source>
        <translation>de votre carte</translation>
    </message>
</context>
<context>
    <name>KeyMap</name>
    <message>
        <source>keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>key_tabs</source>
        <translation>Afficher l&apos;onglet à cette place de la barre d&apos;onglets</translation>
    </message>
    <message>
        <source>key_rows</source>
        <translation>Parcourir les lignes d&apos;une liste</translation>
    </message>
    <message>
        <source>key_pages</source>
        <translation>Avancer d&apos;un écran, ou aller à la première ou à la dernière ligne</translation>
    </message>
    <message>
        <source>key_open</source>
        <translation>Ouvrir la ligne choisie</translation>
    </message>
    <message>
        <source>key_row_menu</source>
        <translation>Ouvrir le menu de la ligne choisie</translation>
    </message>
    <message>
        <source>key_menu</source>
        <translation>Ouvrir le menu de l&apos;écran ; Haut, Bas et Entrée choisissent, Échap le ferme</translation>
    </message>
    <message>
        <source>key_back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message>
        <source>key_refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>key_search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>key_focus</source>
        <translation>Passer d&apos;un champ ou d&apos;un bouton à l&apos;autre</translation>
    </message>
    <message>
        <source>key_quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsListWidget</name>
    <message>
        <source>details_table</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>StatusAccessible</name>
    <message>
        <source>local_restriction</source>
        <translation>Restriction locale</translation>
    </message>
</context>
<context>
    <name>LoginVC</name>
    <message>
        <source>loginpassword_missing</source>
        <translation>Identifiant/mot de passe manquant</translation>
    </message>
    <message>
        <source>wrong_level_3</source>
        <translation>Votre code de niveau 3 est incorrect.</translation>
    </message>
    <message>
        <source>wrong_login</source>
        <translation>Votre identifiant ou votre mot de passe est incorrect, ou le service n'est pas disponible.</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>loading</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>login_footer</source>
        <translation>Votre identifiant et votre mot de passe servent uniquement à obtenir une clé d'accès au temps réel (SIX) ; ils ne sont pas enregistrés. Cette clé est conservée 30 jours sur votre Zivod ; passé ce délai, vous devez vous identifier à nouveau. Le bouton 'Déconnexion' annule la clé et vous ramène à la version en différé.</translation>
    </message>
    <message>
        <source>login_header</source>
        <translation>Veuillez vous identifier pour accéder au temps réel (SIX).</translation>
    </message>
    <message>
        <source>loginpassword_missing</source>
        <translation>Identifiant/mot de passe manquant</translation>
    </message>
    <message>
        <source>credentials_not_latin1</source>
        <translation>L&apos;identifiant ou le mot de passe contient un caractère qui ne peut pas être envoyé à la banque (par exemple €). Seuls les lettres, chiffres et signes d&apos;Europe occidentale peuvent être envoyés.</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>username</source>
        <translation>Identifiant</translation>
    </message>
</context>
<context>
    <name>LogoutWidget</name>
    <message>
        <source>logout_header</source>
        <translation>Après la déconnexion, les données seront différées de 15 minutes. Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>austrian</source>
        <translation>Autriche</translation>
    </message>
    <message>
        <source>canadian</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>ch</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>de</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>euronext</source>
        <translation>Euronext</translation>
    </message>
    <message>
        <source>fr</source>
        <translation>Euronext</translation>
    </message>
    <message>
        <source>german</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>italian</source>
        <translation>Italie</translation>
    </message>
    <message>
        <source>scandinavian</source>
        <translation>Scandinave</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>sk</source>
        <translation>Scandinave</translation>
    </message>
    <message>
        <source>us</source>
        <translation>US</translation>
    </message>
</context>
<context>
    <name>MenuListWidget</name>
    <message>
        <source>Do you really want to restore the application?</source>
        <translation>Voulez-vous vraiment réinitialiser l'application ?</translation>
    </message>
    <message>
        <source>about_text</source>
        <translation>%1 %2
Cours, actualités et graphiques pour les clients de Calvento.</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>info</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>show_hide_tabs</source>
        <translation>Afficher/masquer les onglets</translation>
    </message>
    <message>
        <source>sort_lastchange</source>
        <translation>Trier par dernière variation</translation>
    </message>
    <message>
        <source>sort_manual</source>
        <translation>Trier manuellement</translation>
    </message>
    <message>
        <source>sort_name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>sort_symbol</source>
        <translation>Trier par symbole</translation>
    </message>
</context>
<context>
    <name>MoversWidget</name>
    <message>
        <source>market</source>
        <translation>Marché</translation>
    </message>
</context>
<context>
    <name>NewsContentWidget</name>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>NewsWidget</name>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>market</source>
        <translation>Marché</translation>
    </message>
</context>
<context>
    <name>PageListWidget</name>
    <message>
        <source>local</source>
        <translation>Liste locale</translation>
    </message>
</context>
<context>
    <name>PageWidget</name>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>QuoteChartMenuListWidget</name>
    <message>
        <source>all</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>five_years</source>
        <translation>Cinq ans</translation>
    </message>
    <message>
        <source>one_day</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>one_month</source>
        <translation>Un mois</translation>
    </message>
    <message>
        <source>one_week</source>
        <translation>Une semaine</translation>
    </message>
    <message>
        <source>one_year</source>
        <translation>Un an</translation>
    </message>
    <message>
        <source>six_months</source>
        <translation>Six mois</translation>
    </message>
</context>
<context>
    <name>QuoteChartWidget</name>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>portrait</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>paysage</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsListDelegate</name>
    <message>
        <source>ask</source>
        <translation>Offre</translation>
    </message>
    <message>
        <source>ask_size</source>
        <translation>Quantité offerte</translation>
    </message>
    <message>
        <source>bid</source>
        <translation>Demande</translation>
    </message>
    <message>
        <source>bid_size</source>
        <translation>Quantité demandée</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Clôture</translation>
    </message>
    <message>
        <source>high</source>
        <translation>Plus haut du jour</translation>
    </message>
    <message>
        <source>high52</source>
        <translation>Plus haut sur 52 semaines</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Plus bas du jour</translation>
    </message>
    <message>
        <source>low52</source>
        <translation>Plus bas sur 52 semaines</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsMenuListWidget</name>
    <message>
        <source>add_this_title</source>
        <translation>Ajouter ce titre</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>latest_news</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>price_alert</source>
        <translation>Alerte de cours…</translation>
    </message>
</context>
<context>
    <name>QuoteDetailsWidget</name>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>no_network</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>change</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>trade_it_online</source>
        <translation>Négocier en ligne</translation>
    </message>
</context>
<context>
    <name>QuoteHoldMenuListWidget</name>
    <message>
        <source>menu_delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>menu_move_bottom</source>
        <translation>Tout en bas</translation>
    </message>
    <message>
        <source>menu_move_down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>menu_move_top</source>
        <translation>Tout en haut</translation>
    </message>
    <message>
        <source>menu_move_up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>remove_from_local_list</source>
        <translation>Retirer %0 de la liste locale ?</translation>
    </message>
    <message>
        <source>remove_from_personal_page</source>
        <translation>Retirer %0 de la page personnelle ?</translation>
    </message>
</context>
<context>
    <name>QuoteMenuListWidget</name>
    <message>
        <source>add_stock</source>
        <translation>Ajouter un titre</translation>
    </message>
    <message>
        <source>clear_list</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>reset_quotes</source>
        <translation>Voulez-vous vraiment supprimer votre liste de cours ?</translation>
    </message>
    <message>
        <source>reset_to_smi</source>
        <translation>Rétablir le SMI</translation>
    </message>
    <message>
        <source>restore_smi</source>
        <translation>Voulez-vous vraiment rétablir la liste SMI ?</translation>
    </message>
    <message>
        <source>select_a_page</source>
        <translation>Choisir une page</translation>
    </message>
</context>
<context>
    <name>QuoteWidget</name>
    <message>
        <source>refresh</source>
        <translation>Actualiser</translation>
    </message>
</context>
<context>
    <name>SearchWidget</name>
    <message>
        <source>refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>search_it</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>search_hits</source>
        <translation>%1 résultats</translation>
    </message>
</context>
<context>
    <name>SelectPageWidget</name>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>local_list</source>
        <translation>Liste locale</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>_120</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>_15</source>
        <translation>15 secondes</translation>
    </message>
    <message>
        <source>_30</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>_300</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>_45</source>
        <translation>45 secondes</translation>
    </message>
    <message>
        <source>_60</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>_7</source>
        <translation>7 secondes</translation>
    </message>
    <message>
        <source>auto_update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>currencies</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>customers_only</source>
        <translation>Uniquement pour les clients connectés</translation>
    </message>
    <message>
        <source>first_tab_active</source>
        <translation>Page de démarrage</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Dernière</translation>
    </message>
    <message>
        <source>listoptions</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>multilingual</source>
        <translation>Actualités : multilingues</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>refresh_interval</source>
        <translation>Intervalle d'actualisation</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>price_alerts</source>
        <translation>Alertes de cours</translation>
    </message>
    <message>
        <source>armed_count</source>
        <translation>%1 actives</translation>
    </message>
    <message>
        <source>keep_watching</source>
        <translation>Continuer à surveiller les alertes quand la fenêtre est fermée</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>delayed</source>
        <translation>Différé</translation>
    </message>
    <message>
        <source>last_good_refresh</source>
        <translation>Dernière actualisation réussie</translation>
    </message>
    <message>
        <source>last_refresh</source>
        <translation>Dernière actualisation</translation>
    </message>
    <message>
        <source>local_restriction_text</source>
        <translation>Cette application et les informations qu\'elle contient ne constituent ni une offre ni une invitation à utiliser les services de Calvento, qui sont destinés uniquement à une offre publique en Suisse. Ce service est réservé aux clients de Calvento.</translation>
    </message>
    <message>
        <source>real_time</source>
        <translation>Temps réel</translation>
    </message>
</context>
<context>
    <name>TabMenuDelegate</name>
    <message>
        <source>currencies</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>info</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>search_it</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>TabMenuWidget</name>
    <message>
        <source>tabs</source>
        <translation>Onglets</translation>
    </message>
</context>
<context>
    <name>VersionMessageWidget</name>
    <message>
        <source>exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>AlertNotifier</name>
    <message>
        <source>alert_rose_to</source>
        <translation>%1 est monté à %2</translation>
    </message>
    <message>
        <source>alert_fell_to</source>
        <translation>%1 est descendu à %2</translation>
    </message>
    <message>
        <source>alert_moved</source>
        <translation>%1 a varié de %2 aujourd’hui</translation>
    </message>
    <message>
        <source>alert_body</source>
        <translation>%1 %2, variation %3 (%4), à %5</translation>
    </message>
    <message>
        <source>alert_real_time</source>
        <translation>Cours en temps réel</translation>
    </message>
    <message>
        <source>alert_delayed</source>
        <translation>Cours différé de 15 minutes</translation>
    </message>
    <message>
        <source>alert_show</source>
        <translation>Afficher les détails</translation>
    </message>
</context>
<context>
    <name>AlertTray</name>
    <message>
        <source>tray_show</source>
        <translation>Afficher Calvento</translation>
    </message>
    <message>
        <source>tray_pause</source>
        <translation>Suspendre les alertes</translation>
    </message>
    <message>
        <source>tray_resume</source>
        <translation>Reprendre les alertes</translation>
    </message>
    <message>
        <source>tray_quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tray_paused</source>
        <translation>Calvento : alertes de cours suspendues</translation>
    </message>
    <message>
        <source>tray_armed</source>
        <translation>Calvento : %1 alertes de cours actives</translation>
    </message>
</context>
<context>
    <name>PriceAlertDialog</name>
    <message>
        <source>price_alert</source>
        <translation>Alerte de cours</translation>
    </message>
    <message>
        <source>last_price</source>
        <translation>Dernier cours : %1 %2</translation>
    </message>
    <message>
        <source>rises_to</source>
        <translation>Monte au moins à</translation>
    </message>
    <message>
        <source>falls_to</source>
        <translation>Descend au plus à</translation>
    </message>
    <message>
        <source>change_beyond</source>
        <translation>Variation du jour au-delà de ± %</translation>
    </message>
    <message>
        <source>not_a_number</source>
        <translation>« %1 » n’est pas un nombre.</translation>
    </message>
    <message>
        <source>no_condition</source>
        <translation>Saisissez au moins une condition.</translation>
    </message>
    <message>
        <source>rises_not_above</source>
        <translation>« Monte à » doit être supérieur au dernier cours (%1).</translation>
    </message>
    <message>
        <source>falls_not_below</source>
        <translation>« Descend à » doit être inférieur à %1.</translation>
    </message>
    <message>
        <source>percent_not_positive</source>
        <translation>La variation doit être un pourcentage supérieur à 0.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AlertListDelegate</name>
    <message>
        <source>rises_to_short</source>
        <translation>monte à %1</translation>
    </message>
    <message>
        <source>falls_to_short</source>
        <translation>descend à %1</translation>
    </message>
    <message>
        <source>change_beyond_short</source>
        <translation>varie au-delà de ±%1 %</translation>
    </message>
    <message>
        <source>armed</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>fired_at</source>
        <translation>Déclenchée %1 à %2</translation>
    </message>
    <message>
        <source>last_seen</source>
        <translation>dernier cours %1 à %2</translation>
    </message>
</context>
<context>
    <name>AlertHoldMenuListWidget</name>
    <message>
        <source>edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>rearm</source>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>AlertListWidget</name>
    <message>
        <source>price_alerts</source>
        <translation>Alertes de cours</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Retour</translation>
    </message>
</context>
</TS>
